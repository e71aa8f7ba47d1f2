// The web build of the game on the phone: it reaches its first screen, takes touches, pauses when hidden or held
// upright, and is served as a page that a phone downloads once.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { after, before, test } from "node:test";
import { join } from "node:path";
import { desktopPage, landscape, lanHost, launch, Phone, root, serve } from "./phone.mjs";

const web = join(root, "build", "web");
const scale = 3;
let server;
let browser;

before(async () => {
  assert.ok(existsSync(join(web, "index.html")), "build/web has no page: tools/build web fennick makes it");
  server = await serve(web);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

// What the game says of itself (fennick_probe in src/platform/main_loop_web.cpp).
const probe = (phone) => phone.page.evaluate(() => (window.Module?.calledRun ? JSON.parse(Module.UTF8ToString(Module._fennick_probe())) : null));

async function until(phone, what, check, timeout = 60_000) {
  const end = Date.now() + timeout;
  for (;;) {
    const state = await probe(phone);
    if (state && check(state)) return state;
    phone.check();
    if (Date.now() > end) throw new Error(`the game never ${what}; it last said ${JSON.stringify(state)}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// A few frames on from now, so that what was sent has been drawn.
async function frames(phone, count = 5) {
  const { frames: now } = await probe(phone);
  return until(phone, `ran ${count} more frames`, (state) => state.frames >= now + count);
}

const cardShown = (phone) => phone.page.evaluate(() => getComputedStyle(document.getElementById("turn")).display !== "none");

async function consentScreen() {
  const phone = await Phone.open(server.url, { browser });
  await until(phone, "showed the consent screen", (state) => state.consentShowing && state.frames > 10);
  return phone;
}

test("the game reaches its consent screen, sharp at the phone's scale, and a touch on I agree goes through", async () => {
  const phone = await consentScreen();
  try {
    const state = await frames(phone);
    assert.deepEqual(state.size, [landscape.width * scale, landscape.height * scale]);
    assert.equal(await phone.page.evaluate(() => document.getElementById("loading").classList.contains("done")), true);
    assert.equal(await cardShown(phone), false);
    await phone.screenshot("consent");

    // The browser's own gestures stay off the page.
    const page = await phone.page.evaluate(() => {
      const menu = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
      document.getElementById("canvas").dispatchEvent(menu);
      const style = getComputedStyle(document.body);
      return { menuRefused: menu.defaultPrevented, touchAction: getComputedStyle(document.getElementById("canvas")).touchAction, overscroll: style.overscrollBehaviorY, select: style.userSelect };
    });
    assert.deepEqual(page, { menuRefused: true, touchAction: "none", overscroll: "none", select: "none" });

    // The first touch asks for fullscreen, and a refusal says nothing in the console.
    await phone.page.evaluate(() => {
      window.fullscreenAsked = 0;
      document.documentElement.requestFullscreen = () => (window.fullscreenAsked++, Promise.reject(new TypeError("refused")));
    });
    // "I agree", the right one of the form's two buttons.
    await phone.tap(landscape.width * 0.606, landscape.height * 0.703);
    assert.equal(await phone.page.evaluate(() => window.fullscreenAsked), 1);
    await until(phone, "took the answer", (s) => !s.consentShowing);
    await frames(phone, 30);
    await phone.screenshot("after_consent");
  } finally {
    await phone.close();
  }
});

test("two fingers at once reach the game as two touches, and hiding the page pauses it until it shows", async () => {
  const phone = await consentScreen();
  try {
    await phone.twoFingers(
      [[150, 300], [200, 250]],
      [[650, 200], [600, 180]],
    );
    assert.equal((await frames(phone)).mostFingers, 2);

    await phone.hide();
    let state = await probe(phone);
    assert.equal(state.minimised, true, "hidden, the game is paused");
    assert.equal(state.pauses, 1);
    const hiddenAt = state.frames;
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal((await probe(phone)).frames, hiddenAt, "no frame runs while the page is hidden");

    await phone.show();
    state = await frames(phone);
    assert.equal(state.minimised, false);
    assert.equal(state.resumes, 1);
  } finally {
    await phone.close();
  }
});

test("held upright, the page shows the turn card and the game pauses; turned back, it plays on at the new size", async () => {
  const phone = await Phone.open(server.url, { browser, upright: true });
  try {
    // Paused from the start, it runs frames all the same, but none of the game's.
    await until(phone, "ran its first frames", (s) => s.frames > 10);
    assert.equal(await cardShown(phone), true);
    assert.equal((await probe(phone)).minimised, true);
    await phone.screenshot("upright");

    await phone.rotate(false);
    const state = await until(phone, "showed the consent screen once turned", (s) => !s.minimised && s.consentShowing);
    assert.deepEqual(state.size, [landscape.width * scale, landscape.height * scale]);
    assert.equal(await cardShown(phone), false);
    await frames(phone);
    await phone.screenshot("turned_back");

    await phone.rotate(true);
    await until(phone, "paused again", (s) => s.minimised);
    assert.equal(await cardShown(phone), true);
  } finally {
    await phone.close();
  }
});

test("the page's files are named by their contents, cached for long, compressed, and within the download budget", async () => {
  const page = await fetch(server.url);
  assert.equal(page.headers.get("cache-control"), "no-cache");
  const html = await page.text();
  const files = JSON.parse(html.match(/const fennickFiles = (.*);/)[1]);
  const font = html.match(/href="(font\.[0-9a-f]+\.ttf)"/)[1];
  let compressed = 0;
  for (const name of [...Object.values(files).map((file) => file.name), font]) {
    assert.match(name, /\.[0-9a-f]{12}\./);
    const answer = await fetch(new URL(name, server.url), { headers: { "accept-encoding": "gzip" } });
    assert.equal(answer.status, 200, name);
    assert.equal(answer.headers.get("content-encoding"), "gzip", name);
    assert.match(answer.headers.get("cache-control"), /immutable/, name);
    compressed += Number(answer.headers.get("content-length"));
    await answer.arrayBuffer();
  }
  assert.ok(compressed <= 24e6, `${compressed} bytes to download`);
});

test("served without cross-origin isolation to no secure context, as a phone on the --lan address gets it, the game plays and keeps its save", async () => {
  // A plain static server, reached by a name that is not localhost over plain http: no isolation headers and no
  // secure context, so the page gets no SharedArrayBuffer (no threads could start) and no OPFS.
  const plain = spawn("python3", ["-m", "http.server", "--bind", "127.0.0.1", "0", "--directory", web], { stdio: ["ignore", "pipe", "ignore"] });
  try {
    const port = await new Promise((resolve, reject) => {
      plain.stdout.setEncoding("utf8");
      plain.stdout.on("data", (text) => text.match(/port (\d+)/) && resolve(text.match(/port (\d+)/)[1]));
      plain.on("exit", (code) => reject(new Error(`http.server stopped (${code})`)));
    });
    const phone = await Phone.open(`http://${lanHost}:${port}/`, { browser });
    try {
      assert.deepEqual(
        await phone.page.evaluate(() => [window.isSecureContext, window.crossOriginIsolated, typeof SharedArrayBuffer, typeof navigator.storage?.getDirectory]),
        [false, false, "undefined", "undefined"],
      );
      await until(phone, "showed the consent screen", (state) => state.consentShowing && state.frames > 10);
      // The answer is kept through a reload: the consent screen does not come again.
      await phone.tap(landscape.width * 0.606, landscape.height * 0.703);
      await until(phone, "took the answer", (state) => !state.consentShowing);
      await frames(phone, 30);
      const statuses = [];
      phone.page.on("console", (message) => statuses.push(...(message.text().match(/Consent status: (\w+)/)?.slice(1) ?? [])));
      await phone.reload();
      await until(phone, "said what the consent is after the reload", () => statuses.length > 0);
      assert.notEqual(statuses[0], "Unknown", "the consent was asked for again after a reload");
    } finally {
      await phone.close();
    }
  } finally {
    plain.kill();
  }
});

test("in a desktop browser, with no touch screen, the mouse works as a finger", async () => {
  const desktop = await desktopPage(browser);
  const { context, page } = desktop;
  try {
    await page.goto(server.url);
    await until(desktop, "showed the consent screen", (state) => state.consentShowing && state.frames > 10);
    assert.deepEqual((await probe(desktop)).size, [landscape.width, landscape.height]);
    await page.mouse.click(landscape.width * 0.606, landscape.height * 0.703);
    await until(desktop, "took the answer", (state) => !state.consentShowing);
    desktop.check();
  } finally {
    await context.close();
  }
});
