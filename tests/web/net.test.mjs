// The platform's HTTP and video in a browser, on a page of their own (tests/web/net): answers and refusals of fetch, a
// file of the page's own storage, the end of a run, and clips that give frames or are refused before the browser sees
// them. bands.mp4 is the desktop tests' TinyVideo(64, 48, 12); bands_hevc.mp4 the same made with libx265.
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { copyFileSync, mkdirSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { buildWebCheck, launch, Phone, root, serve } from "./phone.mjs";

const folder = join(root, "build", "web-net");
let server, browser, other, closed;

// A server of another origin: what CORS lets through, redirections, an answer that never comes and one that never ends.
function otherOrigin() {
  closed = 0;
  const shared = { "Access-Control-Allow-Origin": "*", "Cross-Origin-Resource-Policy": "cross-origin" };
  return createServer((request, answer) => {
    request.on("close", () => (closed += answer.writableFinished ? 0 : 1));
    const path = new URL(request.url, "http://localhost").pathname;
    if (path === "/good") return answer.writeHead(200, shared).end("purr");
    if (path === "/private") return answer.writeHead(200).end("not for that page");
    if (path === "/moved") return answer.writeHead(302, { ...shared, Location: "/good" }).end();
    if (path === "/moved-to-file") return answer.writeHead(302, { ...shared, Location: "file:///etc/hostname" }).end();
    if (path === "/slow") return;
    if (path === "/endless") {
      answer.writeHead(200, shared);
      const timer = setInterval(() => answer.write("x".repeat(1024)), 20);
      return request.on("close", () => clearInterval(timer));
    }
    answer.writeHead(404, shared).end();
  });
}

before(async () => {
  const build = buildWebCheck("web_net");
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(folder, { recursive: true });
  for (const file of ["web_net.js", "web_net.wasm"]) copyFileSync(join(build, file), join(folder, file));
  for (const file of ["index.html", "bands.mp4", "bands_hevc.mp4"]) {
    copyFileSync(join(root, "tests", "web", "net", file), join(folder, file));
  }
  writeFileSync(join(folder, "good.txt"), "purr");
  writeFileSync(join(folder, "large.txt"), "x".repeat(101));
  writeFileSync(join(folder, "words.mp4"), "these are words, not a video");
  server = await serve(folder);
  other = otherOrigin();
  await new Promise((resolve) => other.listen(0, "127.0.0.1", resolve));
  browser = await launch();
});
after(async () => {
  other?.close();
  await browser?.close();
  await server?.stop();
});

async function open(t) {
  const phone = await Phone.open(server.url, { browser });
  t.after(() => phone.close());
  await phone.page.waitForFunction(() => window.netReady);
  return phone;
}

// Starts one call of the page's and gives its result once there is one.
async function call(phone, name, ...args) {
  if (name === "net_fetch") args = [...args, 15000, 0, 0].slice(0, 5);
  const types = args.map((arg) => (typeof arg === "string" ? "string" : "number"));
  const id = await phone.page.evaluate(([name, types, args]) => Module.ccall(name, "number", types, args), [name, types, args]);
  const result = await phone.page.waitForFunction((id) => Module.netResults?.[id], id, { timeout: 20000 });
  return result.jsonValue();
}

test("a fetch answers with the whole body, or fails as the desktop's client does", async (t) => {
  const phone = await open(t);
  const address = (name) => new URL(name, server.url).href;
  assert.equal(await call(phone, "net_fetch", address("good.txt"), 100, 0), "body: purr");
  // The largest body that is allowed, and one byte more, which is cut off as it comes.
  assert.equal(await call(phone, "net_fetch", address("large.txt"), 101, 0), `body: ${"x".repeat(101)}`);
  assert.equal(await call(phone, "net_fetch", address("large.txt"), 100, 0), "error: the answer is too large");
  for (const refused of ["file:///etc/hostname", "ftp://localhost/good.txt", "blob:" + address("good.txt")]) {
    assert.equal(await call(phone, "net_fetch", refused, 100, 0), "error: Unsupported protocol", refused);
  }
  assert.equal(await call(phone, "net_fetch", "no address", 100, 0), "error: URL using bad/illegal format or missing URL");
  assert.equal(await call(phone, "net_fetch", address("gone.txt"), 100, 0), "error: the server answered with status 404");
  // The browser reports the missing file in the console itself.
  assert.match(phone.takeErrors().join("\n"), /404/);
});

test("another origin's answers: through CORS, in time, redirected only when asked, and cut off as they come", async (t) => {
  const phone = await open(t);
  const address = (path) => `http://localhost:${other.address().port}${path}`;
  assert.equal(await call(phone, "net_fetch", address("/good"), 100, 0), "body: purr");
  assert.equal(await call(phone, "net_fetch", address("/moved"), 100, 0, 15000, 0),
    "error: the server answered with a redirection, which is not followed here");
  assert.equal(await call(phone, "net_fetch", address("/moved"), 100, 0, 15000, 3), "body: purr");
  assert.equal(await call(phone, "net_fetch", address("/slow"), 100, 0, 300, 0), "error: Timeout was reached");
  // An answer that never ends fails once it passes the limit, and the connection is closed.
  assert.equal(await call(phone, "net_fetch", address("/endless"), 4096, 0), "error: the answer is too large");
  const unreached = "error: Couldn't connect to server, or it does not share its answer with this page";
  assert.equal(await call(phone, "net_fetch", address("/moved-to-file"), 100, 0, 15000, 3), unreached);
  assert.equal(await call(phone, "net_fetch", address("/private"), 100, 0), unreached);
  assert.match(phone.takeErrors().join("\n"), /CORS/);
  for (let wait = 0; wait < 50 && closed < 2; ++wait) await new Promise((resolve) => setTimeout(resolve, 100));
  assert.ok(closed >= 2, `${closed} connections broken off: the slow one and the endless one`);
});

test("a local request reads a file of the page's own file system, and nothing but a file", async (t) => {
  const phone = await open(t);
  await phone.page.evaluate(() => {
    Module.FS.writeFile("/net/50% of a cat's #1 nap?.txt", "zzz");
    Module.FS.writeFile("/net/large", "x".repeat(101));
  });
  assert.equal(await call(phone, "net_fetch", "/net/50% of a cat's #1 nap?.txt", 100, 1), "body: zzz");
  assert.equal(await call(phone, "net_fetch", "/net/large", 100, 1), "error: the answer is too large");
  assert.equal(await call(phone, "net_fetch", "/net/gone", 100, 1), "error: Couldn't read a file:// file");
  assert.equal(await call(phone, "net_fetch", "/net", 100, 1), "error: Couldn't read a file:// file");
});

test("the end of a run drops the answers that were still coming", async (t) => {
  const phone = await open(t);
  const dropped = await phone.page.evaluate(async (address) => {
    const id = Module.ccall("net_fetch", "number", Array(5).fill("number").fill("string", 0, 1), [address, 100, 0, 15000, 0]);
    const started = Module.fennickFetches.size;
    Module.ccall("net_end", null, [], []);
    const broken = Module.fennickFetches.size;
    await new Promise((resolve) => setTimeout(resolve, 500));
    return { started, broken, answered: Module.netResults?.[id] };
  }, new URL("good.txt", server.url).href);
  assert.deepEqual(dropped, { started: 1, broken: 0, answered: undefined });
});

test("a clip plays in the browser's decoder, and what the desktop refuses never reaches it", async (t) => {
  const phone = await open(t);
  const address = (name) => new URL(name, server.url).href;
  // 64 by 48 shown at most 32 across; its bands slide through four pictures, and black comes before the first.
  const shown = await call(phone, "net_video", address("bands.mp4"), 120);
  const [, size, seconds, pictures] = shown.match(/^video: (\S+), (\S+) s a frame, (\d+) pictures$/) ?? [];
  assert.equal(size, "32x24", shown);
  assert.equal(seconds, "0.0833");
  assert.ok(Number(pictures) >= 3, shown);
  assert.match(await call(phone, "net_video", address("words.mp4"), 1), /^refused: not an MP4 video/);
  // Debian's chromium plays no HEVC: the clip is refused from what the browser says it plays, before it is handed over.
  const hevc = await phone.page.evaluate(() => document.createElement("video").canPlayType('video/mp4; codecs="hev1.1.6.L30.90"'));
  assert.match(await call(phone, "net_video", address("bands_hevc.mp4"), 30),
    hevc ? /^video: 32x24/ : /^refused: the video's pictures cannot be decoded: this browser plays no hev1\./);
  const clips = await phone.page.evaluate(() => Module.fennickVideos.open.size);
  assert.equal(clips, 0, "a clip that is done with releases its element");
});

test("a picture is asked for through the browser's file chooser, and the game reads the file chosen", async (t) => {
  const phone = await open(t);
  // The chooser opens in the call that asks, as in the frame after the player's tap.
  const pick = async (files) => {
    const [chooser, id] = await Promise.all([
      phone.page.waitForEvent("filechooser", { timeout: 5000 }),
      phone.page.evaluate(() => Module.ccall("net_pick", "number", [], [])),
    ]);
    assert.equal(chooser.isMultiple(), false);
    await chooser.setFiles(files);
    const result = await phone.page.waitForFunction((id) => Module.netResults?.[id], id, { timeout: 5000 });
    return result.jsonValue();
  };
  const picture = (name) => ({ name, mimeType: "image/png", buffer: Buffer.from("not a picture, but read all the same") });
  assert.equal(await pick(picture("cat.png")), "picked: /tmp/fennick-picture/cat.png, 36 bytes");
  // A name is made the name of one file, and nothing of the picture is left once the game has read it.
  assert.equal(await pick(picture("nap\ttime.png")), "picked: /tmp/fennick-picture/nap_time.png, 36 bytes");
  assert.equal(await phone.page.evaluate(() => Module.FS.analyzePath("/tmp/fennick-picture").exists), false);
  assert.equal(await pick([]), "picked nothing");
});

test("a link opens in a new tab that cannot reach the game, anything else is refused, and a vibration reaches the browser", async (t) => {
  const phone = await open(t);
  const link = (address) => phone.page.evaluate((address) => Module.ccall("net_link", "number", ["string"], [address]), address);
  const address = new URL("good.txt", server.url).href;
  const [tab, opened] = await Promise.all([phone.page.context().waitForEvent("page"), link(address)]);
  assert.equal(opened, 1);
  await tab.waitForLoadState();
  assert.equal(tab.url(), address);
  assert.equal(await tab.evaluate(() => window.opener), null);
  await tab.close();
  const tabs = phone.page.context().pages().length;
  for (const refused of ["javascript:alert(1)", "file:///etc/hostname", `${address} onclick`]) {
    assert.equal(await link(refused), 0, refused);
  }
  assert.equal(phone.page.context().pages().length, tabs);
  phone.takeErrors();
  const vibrations = await phone.page.evaluate(() => {
    const asked = [];
    navigator.vibrate = (milliseconds) => asked.push(milliseconds) > 0;
    Module.ccall("net_vibrate", null, ["number"], [40]);
    Module.ccall("net_vibrate", null, ["number"], [0]);
    return asked;
  });
  assert.deepEqual(vibrations, [40]);
});
