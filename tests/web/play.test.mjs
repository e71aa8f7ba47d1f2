// ./play --web as a player types it: it goes to the web build, never to the desktop's.
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { join } from "node:path";
import { test } from "node:test";
import { root } from "./phone.mjs";

const play = (...args) => spawnSync(join(root, "play"), args, { encoding: "utf8", timeout: 60_000 });

test("./play --web answers --help and refuses an option of its own, before building anything", () => {
  for (const args of [["--web", "--help"], ["--lan", "--web", "-h"]]) {
    const run = play(...args);
    assert.equal(run.status, 0, args.join(" "));
    assert.match(run.stdout, /^Usage: \.\/play --web \[--lan\] \[--port N\]/, args.join(" "));
  }
  const wrong = play("--web", "--fullscreen");
  assert.equal(wrong.status, 2);
  assert.equal(wrong.stderr, "./play --web: --fullscreen is not an option here; ./play --web --help lists them.\n");
  const port = play("--web", "--port");
  assert.equal(port.status, 2);
  assert.match(port.stderr, /--port: a port number is missing/);
});

test("./play --web builds the game, serves it on loopback and prints the address", { timeout: 900_000 }, async () => {
  const run = spawn(join(root, "play"), ["--web", "--port", "0"], { stdio: ["ignore", "pipe", "pipe"] });
  try {
    let printed = "";
    const address = await new Promise((resolve, reject) => {
      run.stdout.setEncoding("utf8");
      run.stdout.on("data", (chunk) => {
        printed += chunk;
        const found = printed.match(/http:\/\/localhost:\d+\//);
        if (found && printed.includes("Ctrl+C stops it.")) resolve(found[0]);
      });
      run.stderr.resume();
      run.on("exit", (code) => reject(new Error(`./play --web stopped (${code}) before serving: ${printed}`)));
    });
    assert.doesNotMatch(printed, /On a phone/, "without --lan it names no network address");
    const page = await fetch(address);
    assert.equal(page.status, 200);
    assert.match(await page.text(), /const fennickFiles = /);
  } finally {
    run.kill();
  }
});
