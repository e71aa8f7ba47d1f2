// tools/web-serve, as ./play --web runs it: what each file is sent as, and where it listens. Every request goes to
// loopback; the network addresses are only read off the system's own socket tables.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, utimesSync, writeFileSync } from "node:fs";
import { spawn } from "node:child_process";
import { request } from "node:http";
import { connect } from "node:net";
import { networkInterfaces, tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { brotliCompressSync, gzipSync } from "node:zlib";
import { root, serve } from "./phone.mjs";

const wasm = Buffer.from("\0asm\x01\0\0\0 the code");
const files = {
  "index.html": "<!doctype html><title>home</title>",
  "game.js": "console.log('game')",
  "game.wasm": wasm,
  "game.wasm.br": brotliCompressSync(wasm),
  "game.wasm.gz": gzipSync(wasm),
  "content.3f9a2b1c.data": "packed content",
  "only.data.gz": gzipSync("compressed only"),
  "room/index.html": "a room",
  "empty/.keep": "",
  // Larger than a socket holds, so that the server is still writing it when a browser goes away.
  "big.data": Buffer.alloc(32 << 20, 7),
};

let scratch, folder, server;
before(async () => {
  scratch = mkdtempSync(join(tmpdir(), "web-serve-"));
  folder = join(scratch, "web");
  writeFileSync(join(scratch, "secret"), "outside");
  for (const [name, body] of Object.entries(files)) {
    mkdirSync(join(folder, name, ".."), { recursive: true });
    writeFileSync(join(folder, name), body);
  }
  symlinkSync(join(scratch, "secret"), join(folder, "link"));
  // A compressed copy that leads outside, beside no file of its own.
  symlinkSync(join(scratch, "secret"), join(folder, "leak.data.gz"));
  // The compressed copies are older than the file they stand for only by accident: keep one time for all.
  const then = new Date("2026-01-02T03:04:05Z");
  for (const name of Object.keys(files)) utimesSync(join(folder, name), then, then);
  server = await serve(folder);
});
after(async () => {
  await server?.stop();
  rmSync(scratch, { recursive: true, force: true });
});

function get(path, headers = {}, method = "GET") {
  return new Promise((resolve, reject) => {
    const req = request({ host: "127.0.0.1", port: server.port, path, method, headers }, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on("error", reject);
    req.end();
  });
}

const all = "gzip, deflate, br";
test("each file goes with its type, its cache rule, the isolation headers and the best copy the browser takes", async (t) => {
  const html = "text/html; charset=utf-8";
  const js = "text/javascript; charset=utf-8";
  const cases = [
    // path, Accept-Encoding, status, type, encoding, body, cache
    ["/", undefined, 200, html, undefined, files["index.html"], "no-cache"],
    ["/index.html?v=2", all, 200, html, undefined, files["index.html"], "no-cache"],
    ["/game.js", all, 200, js, undefined, files["game.js"], "no-cache"],
    ["/game.wasm", all, 200, "application/wasm", "br", files["game.wasm.br"], "no-cache"],
    ["/game.wasm", "gzip", 200, "application/wasm", "gzip", files["game.wasm.gz"], "no-cache"],
    ["/game.wasm", "br;q=0, gzip;q=0.5", 200, "application/wasm", "gzip", files["game.wasm.gz"], "no-cache"],
    ["/game.wasm", undefined, 200, "application/wasm", undefined, wasm, "no-cache"],
    ["/game.wasm", "identity", 200, "application/wasm", undefined, wasm, "no-cache"],
    // A weight that is no number is no reason to drop the connection: that encoding is simply not taken.
    ["/game.wasm", "br;q=1.2.3, gzip;q=", 200, "application/wasm", undefined, wasm, "no-cache"],
    ["/game.wasm", "br;q=x, gzip", 200, "application/wasm", "gzip", files["game.wasm.gz"], "no-cache"],
    ["/content.3f9a2b1c.data", all, 200, "application/octet-stream", undefined, "packed content", "public, max-age=31536000, immutable"],
    ["/only.data", "gzip", 200, "application/octet-stream", "gzip", files["only.data.gz"], "no-cache"],
    ["/only.data", undefined, 406],
    ["/room/", undefined, 200, html, undefined, "a room", "no-cache"],
    ["/room", undefined, 200, html, undefined, "a room", "no-cache"],
    ["/empty/", undefined, 404],
    ["/missing.js", all, 404],
    ["/../secret", undefined, 404],
    ["/%2e%2e/secret", undefined, 404],
    ["/room/..%2f..%2fsecret", undefined, 404],
    ["/link", undefined, 404],
    ["/leak.data", "gzip", 404],
  ];
  for (const [path, encoding, status, type, sent, body, cache] of cases) {
    const name = `${path} (${encoding ?? "no Accept-Encoding"})`;
    const res = await get(path, encoding ? { "accept-encoding": encoding } : {});
    assert.equal(res.status, status, name);
    assert.equal(res.headers["cross-origin-opener-policy"], "same-origin", name);
    assert.equal(res.headers["cross-origin-embedder-policy"], "require-corp", name);
    if (status !== 200) continue;
    assert.equal(res.headers["content-type"], type, name);
    assert.equal(res.headers["content-encoding"], sent, name);
    assert.equal(res.headers.vary, "Accept-Encoding", name);
    assert.equal(res.headers["cache-control"], cache, name);
    assert.deepEqual(res.body, Buffer.from(body), name);
    assert.equal(Number(res.headers["content-length"]), res.body.length, name);
  }
});

test("HEAD sends the headers alone, and a copy the browser has is not sent again", async () => {
  const head = await get("/game.wasm", { "accept-encoding": "gzip" }, "HEAD");
  assert.equal(head.status, 200);
  assert.equal(Number(head.headers["content-length"]), files["game.wasm.gz"].length);
  assert.equal(head.body.length, 0);

  const first = await get("/game.js");
  const again = await get("/game.js", { "if-modified-since": first.headers["last-modified"] });
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
  const older = new Date(Date.parse(first.headers["last-modified"]) - 1000).toUTCString();
  assert.equal((await get("/game.js", { "if-modified-since": older })).status, 200);
});

// The addresses listening on PORT, from the kernel's socket tables.
function listening(port) {
  const found = [];
  for (const [table, v6] of [["/proc/net/tcp", false], ["/proc/net/tcp6", true]]) {
    let text = "";
    try {
      text = readFileSync(table, "utf8");
    } catch {
      continue;
    }
    for (const line of text.trim().split("\n").slice(1)) {
      const [, local, , state] = line.trim().split(/\s+/);
      const [address, hexPort] = local.split(":");
      if (state !== "0A" || parseInt(hexPort, 16) !== port) continue;
      if (!v6) found.push(address.match(/../g).reverse().map((b) => parseInt(b, 16)).join("."));
      else found.push(/^0{32}$/.test(address) ? "::" : address === "00000000000000000000000001000000" ? "::1" : address);
    }
  }
  return found.sort();
}

test("without --lan it listens on loopback alone; with --lan on the network too, and names the address", async (t) => {
  const local = listening(server.port);
  assert.ok(local.includes("127.0.0.1"));
  assert.deepEqual(local.filter((a) => a !== "127.0.0.1" && a !== "::1"), []);
  assert.doesNotMatch(server.output, /phone/);

  const lan = await serve(folder, { lan: true });
  t.after(() => lan.stop());
  assert.ok(listening(lan.port).includes("0.0.0.0"));
  const own = Object.values(networkInterfaces())
    .flat()
    .filter((a) => a.family === "IPv4" && !a.internal)
    .map((a) => a.address);
  const named = lan.output.match(/open http:\/\/([\d.]+):(\d+)\//);
  if (own.length) {
    assert.ok(named, lan.output);
    assert.ok(own.includes(named[1]), `${named[1]} is not one of this machine's addresses`);
    assert.equal(Number(named[2]), lan.port);
  } else {
    assert.match(lan.output, /no network address/);
  }
  assert.equal((await get("/", {})).status, 200);
});

// A tools/web-serve of the test's own on the folder, whose terminal output it reads: its port and what it printed so far.
async function ownServer(t) {
  const server = spawn("python3", [join(root, "tools", "web-serve"), "--port", "0", folder], { stdio: ["ignore", "pipe", "pipe"] });
  t.after(() => server.kill());
  let printed = "";
  server.stderr.setEncoding("utf8").on("data", (chunk) => (printed += chunk));
  const port = await new Promise((resolve) => {
    let out = "";
    server.stdout.setEncoding("utf8").on("data", (chunk) => {
      out += chunk;
      const found = out.match(/http:\/\/localhost:(\d+)\//);
      if (found && out.includes("Ctrl+C stops it.")) resolve(Number(found[1]));
    });
  });
  return { port, printed: () => printed };
}

test("what a request from the network says reaches the terminal escaped, never as the terminal's own controls", async (t) => {
  const { port, printed: output } = await ownServer(t);
  const send = (line) =>
    new Promise((resolve) => {
      const socket = connect(port, "127.0.0.1", () => socket.end(`${line}\r\nHost: x\r\n\r\n`));
      socket.on("data", () => {}).on("close", resolve);
    });
  // A missing file whose name clears the screen and retitles the window, and a method that sets the colour.
  await send("GET /\x1b]0;owned\x07\x1b[2J.png HTTP/1.1");
  await send("\x1b[31mBREW / HTTP/1.1");
  for (let wait = 0; wait < 50 && output().split("\n").length < 4; ++wait) await new Promise((r) => setTimeout(r, 50));
  const printed = output();
  assert.doesNotMatch(printed, /[\x00-\x09\x0b-\x1f\x7f]/);
  assert.match(printed, /web-serve: 404 GET \/\\x1b\]0;owned\\x07\\x1b\[2J\.png/);
  assert.match(printed, /\\x1b\[31mBREW/);
});

test("a browser that goes away in the middle of a file leaves the terminal quiet, and the server serving", async (t) => {
  const { port, printed } = await ownServer(t);
  // Gone after the first bytes, with a reset, as a tab that reloads while the page loads.
  await new Promise((resolve, reject) => {
    const socket = connect(port, "127.0.0.1", () => socket.write("GET /big.data HTTP/1.1\r\nHost: x\r\n\r\n"));
    socket.once("data", () => (socket.resetAndDestroy(), resolve()));
    socket.on("error", reject);
  });
  // Another, that closes its end as soon as it has asked.
  await new Promise((resolve) => {
    const socket = connect(port, "127.0.0.1", () => socket.end("GET /big.data HTTP/1.1\r\nHost: x\r\n\r\n"));
    socket.once("data", () => socket.destroy()).on("close", resolve);
  });
  await new Promise((resolve) => setTimeout(resolve, 500));
  const home = await new Promise((resolve, reject) =>
    request({ host: "127.0.0.1", port, path: "/" }, (res) => (res.resume(), resolve(res.statusCode))).on("error", reject).end(),
  );
  assert.equal(home, 200);
  assert.equal(printed(), "");
});
