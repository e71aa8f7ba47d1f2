// The phone itself, on a small WebGL 2 page: that it draws, that its touches, hiding, turning and reloading reach the
// page as a phone's would, and that an error in the page fails the run.
import assert from "node:assert/strict";
import { existsSync, statSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { Phone, launch, root, serve } from "./phone.mjs";

let server, browser;
before(async () => {
  server = await serve(join(root, "tests", "web", "fixtures"));
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

async function open(t, options = {}) {
  const phone = await Phone.open(server.url, { browser, ...options });
  t.after(() => phone.close());
  await phone.page.evaluate(() => fixture.ready);
  return phone;
}

const seen = (phone) => phone.page.evaluate(() => fixture.log.splice(0));

test("the page draws through WebGL 2 on a cross-origin isolated phone held sideways", async (t) => {
  const phone = await open(t);
  const page = await phone.page.evaluate(() => ({
    webgl2: fixture.webgl2,
    version: fixture.version,
    renderer: fixture.renderer,
    wasm: fixture.wasm,
    isolated: crossOriginIsolated,
    sharedMemory: typeof SharedArrayBuffer,
    size: [innerWidth, innerHeight, devicePixelRatio],
    canvas: [view.width, view.height],
    orientation: screen.orientation.type,
    touchPoints: navigator.maxTouchPoints,
    coarse: matchMedia("(pointer: coarse)").matches,
    middle: fixture.middle(),
  }));
  t.diagnostic(`WebGL: ${page.version}; renderer: ${page.renderer}`);
  assert.equal(page.webgl2, true);
  assert.match(page.version, /^WebGL 2\.0/);
  assert.equal(page.wasm, true, "empty.wasm was not served as application/wasm");
  assert.equal(page.isolated, true);
  assert.equal(page.sharedMemory, "function");
  assert.deepEqual(page.size, [844, 390, 3]);
  assert.deepEqual(page.canvas, [844 * 3, 390 * 3]);
  assert.equal(page.orientation, "landscape-primary");
  assert.ok(page.touchPoints > 0 && page.coarse);
  assert.deepEqual(page.middle, [255, 153, 26, 255], "the dot in the middle was not drawn");
  const shot = await phone.screenshot("fixture-landscape");
  assert.ok(existsSync(shot) && statSync(shot).size > 1000);
});

test("a tap, a drag and two fingers at once arrive as the page's own touches", async (t) => {
  const phone = await open(t);
  await phone.tap(422, 195);
  let log = await seen(phone);
  assert.ok(log.some((e) => e.type === "pointerdown" && e.pointerType === "touch"));
  assert.ok(!log.some((e) => e.type === "pointerdown" && e.pointerType !== "touch"), "a pointer other than a finger");
  const touch = log.filter((e) => e.type.startsWith("touch"));
  assert.deepEqual(touch.map((e) => e.type), ["touchstart", "touchend"]);
  assert.deepEqual(touch[0].changed[0], { id: touch[1].changed[0].id, x: 422, y: 195 });

  await phone.drag([100, 300], [180, 220], { steps: 4 });
  log = (await seen(phone)).filter((e) => e.type.startsWith("touch"));
  assert.deepEqual(log.map((e) => e.type), ["touchstart", ...Array(4).fill("touchmove"), "touchend"]);
  assert.equal(new Set(log.map((e) => e.changed[0].id)).size, 1, "one finger kept one id");
  assert.deepEqual(log.at(-2).changed[0], { id: log[0].changed[0].id, x: 180, y: 220 });

  await phone.twoFingers(
    [
      [150, 300],
      [150, 250],
    ],
    [
      [650, 200],
      [700, 180],
    ],
    { steps: 5 },
  );
  log = (await seen(phone)).filter((e) => e.type.startsWith("touch"));
  const starts = log.filter((e) => e.type === "touchstart");
  assert.equal(starts.length, 2, "each finger has a touchstart of its own");
  const [left, right] = starts.map((e) => e.changed[0].id);
  assert.notEqual(left, right, "two fingers share an id");
  assert.deepEqual(starts[1].touches.sort(), [left, right].sort());
  // The protocol makes a step that moves both fingers into one touch event for each finger. Chromium most often
  // hands the page the two as one touchmove that carries both, but nothing holds it to that, and it may hand them
  // over one by one. Either way both fingers are down in every move, and each one's path arrives whole and in order.
  const moves = log.filter((e) => e.type === "touchmove");
  for (const move of moves) assert.deepEqual(move.touches.sort(), [left, right].sort(), "a move without both fingers down");
  const path = (id) => moves.flatMap((e) => e.changed.filter((c) => c.id === id).map(({ x, y }) => [x, y]));
  assert.deepEqual(path(left), [[150, 290], [150, 280], [150, 270], [150, 260], [150, 250]], "the left finger's path");
  assert.deepEqual(path(right), [[660, 196], [670, 192], [680, 188], [690, 184], [700, 180]], "the right finger's path");
  const ends = log.filter((e) => e.type === "touchend");
  assert.deepEqual(ends.map((e) => [e.changed[0].id, e.touches]), [[left, [right]], [right, []]]);

  // Two fingers held down show as two dots.
  await phone.down(0, 200, 250);
  await phone.down(1, 640, 140);
  await phone.screenshot("fixture-two-fingers");
  await phone.up(1);
  await phone.up(0);
  await phone.settle();
});

test("hiding the page fires visibilitychange and holds its frames until it shows again", async (t) => {
  const phone = await open(t);
  await seen(phone);
  const frames = () => phone.page.evaluate(() => fixture.frames);
  await phone.hide();
  assert.equal(await phone.page.evaluate(() => [document.visibilityState, document.hidden].join()), "hidden,true");
  const hidden = await frames();
  await new Promise((resolve) => setTimeout(resolve, 100));
  assert.equal(await frames(), hidden, "the page drew while hidden");
  await phone.show();
  assert.equal(await phone.page.evaluate(() => document.visibilityState), "visible");
  await phone.page.waitForFunction((n) => fixture.frames > n, hidden);
  assert.deepEqual(
    (await seen(phone)).filter((e) => e.type === "visibilitychange").map((e) => e.state),
    ["hidden", "visible"],
  );
});

test("turning the phone upright and back resizes the page and changes its orientation", async (t) => {
  const phone = await open(t);
  await seen(phone);
  await phone.rotate(true);
  assert.deepEqual(
    (await seen(phone)).filter((e) => e.type === "resize").at(-1),
    { type: "resize", width: 390, height: 844, orientation: "portrait-primary" },
  );
  await phone.screenshot("fixture-portrait");
  await phone.rotate(false);
  assert.deepEqual(
    (await seen(phone)).filter((e) => e.type === "resize").at(-1),
    { type: "resize", width: 844, height: 390, orientation: "landscape-primary" },
  );
  const upright = await open(t, { upright: true });
  assert.equal(await upright.page.evaluate(() => `${innerWidth}x${innerHeight} ${screen.orientation.type}`), "390x844 portrait-primary");
});

test("a reload starts the page afresh on the same phone, shown", async (t) => {
  const phone = await open(t);
  await phone.tap(10, 10);
  await phone.hide();
  await phone.reload();
  await phone.page.evaluate(() => fixture.ready);
  assert.deepEqual(
    await phone.page.evaluate(() => [fixture.log.length, document.visibilityState, innerWidth, devicePixelRatio]),
    [0, "visible", 844, 3],
  );
  await phone.hide();
  assert.equal(await phone.page.evaluate(() => document.visibilityState), "hidden", "hiding stopped working on reload");
});

test("an error in the page's console, an uncaught exception or a missing file fails the next step", async (t) => {
  const phone = await open(t);
  const cases = [
    ["console.error", () => console.error("the cat knocked the vase over"), /console: the cat knocked the vase over/],
    ["a thrown exception", () => setTimeout(() => { throw new Error("no more milk"); }), /page: Error: no more milk/],
    ["a rejected promise", () => { Promise.reject(new Error("door shut")); }, /page: .*door shut/],
    ["a missing file", () => fetch("missing.js").then(() => {}), /console: .*404/],
  ];
  for (const [name, fault, message] of cases) {
    await phone.page.evaluate(fault);
    await assert.rejects(phone.tap(400, 200), message, name);
    assert.deepEqual(phone.errors, [], `${name}: the errors were not taken`);
  }
  await phone.page.evaluate(() => console.error("left for close"));
  await assert.rejects(phone.close(), /left for close/);
});
