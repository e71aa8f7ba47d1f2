// ./play --web as a player types it: it goes to the web build, never to the desktop's.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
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

const presets = JSON.parse(readFileSync(join(root, "CMakePresets.json"), "utf8")).configurePresets ?? [];
test("./play --web says in one line that there is no web build yet", { skip: presets.some((p) => p.name === "web") && "this tree has a web build" }, () => {
  const run = play("--web");
  assert.equal(run.status, 1);
  assert.equal(run.stdout, "");
  assert.equal(run.stderr, "./play --web: this version of Fennick has no web build yet (tools/build has no web preset).\n");
});
