// A phone held sideways, for the browser tests: Debian's chromium, headless, drawing WebGL 2 through SwiftShader, at
// 844 x 390 CSS pixels and three device pixels to each, touch only. Every step fails on an error in the page's console
// or an exception the page did not catch. tests/web/setup installs what this needs; docs/web.md tells how it works.
import { execFileSync, spawn } from "node:child_process";
import { accessSync, constants, mkdirSync } from "node:fs";
import { createRequire } from "node:module";
import { homedir } from "node:os";
import { delimiter, dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

export const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const screenshots = join(root, "build", "screenshots", "web");

export const landscape = { width: 844, height: 390 };
export const portrait = { width: 390, height: 844 };

function nodePackages() {
  const cache = process.env.FENNICK_WEB_CACHE ?? join(process.env.XDG_CACHE_HOME ?? join(homedir(), ".cache"), "fennick", "web");
  const folder = process.env.FENNICK_WEB_NODE ?? join(cache, "node");
  try {
    return createRequire(join(folder, "package.json"))("playwright-core");
  } catch (e) {
    throw new Error(`playwright-core is not in ${folder}: tests/web/setup installs it (${e.message})`);
  }
}

// The chromium named by FENNICK_CHROMIUM, or the one on PATH.
export function chromiumPath() {
  const name = process.env.FENNICK_CHROMIUM ?? "chromium";
  const candidates = name.includes("/") ? [name] : (process.env.PATH ?? "").split(delimiter).map((d) => join(d, name));
  for (const path of candidates) {
    try {
      accessSync(path, constants.X_OK);
      return path;
    } catch {}
  }
  throw new Error(`no ${name} found on PATH: tests/web/setup installs Debian's chromium`);
}

// WebGL 2 without a GPU: ANGLE over SwiftShader's Vulkan.
export const swiftShader = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
// ANGLE over this machine's OpenGL ES through EGL: Mesa's llvmpipe here, the rasteriser that the desktop build draws
// through off screen. llvmpipe takes and frees memory for every frame, and chromium's own allocator serves its GPU
// process: left alone, it hands a span back to the system soon after it empties, and the next frame faults it in
// again. The larger ring of empty spans keeps them, as the desktop keeps what llvmpipe frees (KeepFreedMemory in
// platform/gl_surface.cpp). It names the feature that playwright turns on, which a second list would replace.
export const mesa = [
  "--use-gl=angle",
  "--use-angle=gl-egl",
  "--ignore-gpu-blocklist",
  "--enable-features=CDPScreenshotNewSurface,PartitionAllocLargeEmptySlotSpanRing",
];

// Starts chromium, drawing through GRAPHICS. One browser can hold several phones, each in a context of its own.
export async function launch(graphics = swiftShader) {
  return nodePackages().chromium.launch(launchOptions(graphics));
}

// Starts chromium with a profile in FOLDER, whose cache is on disk as a player's is, and gives its one context.
export async function launchWithProfile(folder, graphics, contextOptions) {
  return nodePackages().chromium.launchPersistentContext(folder, { ...launchOptions(graphics), ...contextOptions });
}

// Builds TARGET of tools/web_check (a small page over src/base and src/platform) inside the web toolchain, and gives
// the folder that holds its .js and .wasm. Test files that build there may run at once, so each takes a lock.
export function buildWebCheck(target) {
  execFileSync(
    join(root, "tools", "web-toolchain"),
    ["run", "bash", "-c", `set -e
      mkdir -p build
      exec 9>build/web-check.lock
      flock 9
      cmake -S tools/web_check -B build/web-check -G Ninja --toolchain "$PWD/cmake/web.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
      cmake --build build/web-check --target ${target} --parallel "\${FENNICK_JOBS:-4}" >/dev/null`],
    { cwd: root, stdio: ["ignore", "ignore", "inherit"] },
  );
  return join(root, "build", "web-check");
}

// A page in a context of its own in BROWSER, as a desktop's browser has it (no touch screen), whose errors check()
// turns into a failure.
export async function desktopPage(browser) {
  const context = await browser.newContext({ viewport: landscape });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  const check = () => {
    if (errors.length) throw new Error(`the page reported errors:\n${errors.join("\n")}`);
  };
  return { context, page, check };
}

// A name for this machine that is not localhost, as a phone reaches it by its network address: a page served over
// plain http from it is no secure context (no SharedArrayBuffer, no OPFS), where one from localhost is.
export const lanHost = "phone-lan.test";

function launchOptions(graphics) {
  return {
    executablePath: chromiumPath(),
    headless: true,
    // The rest keeps chromium off the network: it looks up no name but localhost and lanHost (which is loopback too),
    // and starts none of its own services that would.
    args: [
      ...graphics,
      `--host-resolver-rules=MAP ${lanHost} 127.0.0.1, MAP * ~NOTFOUND, EXCLUDE localhost`,
      "--disable-quic",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
    ],
  };
}

// tools/web-serve on FOLDER at a free port (with LAN, on this machine's network addresses too), until stop(). Gives
// the address on loopback, the port and what the server printed.
export async function serve(folder, { lan = false } = {}) {
  const args = [join(root, "tools", "web-serve"), "--port", "0", ...(lan ? ["--lan"] : []), folder];
  const server = spawn("python3", args, { stdio: ["ignore", "pipe", "inherit"] });
  const output = await new Promise((resolve, reject) => {
    let out = "";
    server.stdout.setEncoding("utf8");
    server.stdout.on("data", (chunk) => {
      out += chunk;
      if (out.includes("Ctrl+C stops it.")) resolve(out);
    });
    server.on("exit", (code) => reject(new Error(`tools/web-serve stopped (${code}) before serving: ${out}`)));
    server.on("error", reject);
  });
  server.stdout.resume();
  const url = output.match(/http:\/\/localhost:(\d+)\//);
  return {
    url: url[0],
    port: Number(url[1]),
    output,
    stop: () =>
      new Promise((resolve) => {
        if (server.exitCode !== null) return resolve();
        server.once("exit", resolve);
        server.kill();
      }),
  };
}

// Headless chromium keeps every page visible whatever happens to its window, so hiding is played out in the page:
// the visibility properties say hidden, visibilitychange fires, and animation frames wait until the page shows again,
// as a phone's browser holds them while another app is in front.
function visibilityShim() {
  let hidden = false;
  const frame = window.requestAnimationFrame.bind(window);
  const cancel = window.cancelAnimationFrame.bind(window);
  const held = new Map(); // the id the page was given -> a callback whose frame came while hidden
  const moved = new Map(); // that id -> the frame it waits for since the page showed again
  Object.defineProperty(Document.prototype, "visibilityState", { configurable: true, get: () => (hidden ? "hidden" : "visible") });
  Object.defineProperty(Document.prototype, "hidden", { configurable: true, get: () => hidden });
  window.requestAnimationFrame = (callback) => {
    const id = frame((time) => (hidden ? held.set(id, callback) : callback(time)));
    return id;
  };
  window.cancelAnimationFrame = (id) => {
    held.delete(id);
    cancel(moved.get(id) ?? id);
    moved.delete(id);
  };
  Object.defineProperty(window, "__phoneFrame", { value: frame });
  Object.defineProperty(window, "__phoneVisibility", {
    value: (hide) => {
      if (hidden === hide) return;
      hidden = hide;
      document.dispatchEvent(new Event("visibilitychange"));
      if (hidden) return;
      for (const [id, callback] of held) {
        moved.set(id, frame((time) => (moved.delete(id), hidden ? held.set(id, callback) : callback(time))));
      }
      held.clear();
    },
  });
}

// A phone's browser starts sound only after a touch, key or click, while headless chromium starts it at once (and
// counts every evaluate of the test as a gesture). So the phone plays that rule out in the page: until a real gesture
// has come (a trusted pointerdown, pointerup, touchend, mousedown, keydown or click), a new AudioContext is suspended
// and says so, and its resume() does nothing; from then on it is the browser's own.
function soundGestureShim() {
  const Real = window.AudioContext;
  if (!Real) return;
  let activated = false;
  for (const type of ["pointerdown", "pointerup", "touchend", "mousedown", "keydown", "click"]) {
    window.addEventListener(type, (event) => (activated ||= event.isTrusted), { capture: true });
  }
  const state = Object.getOwnPropertyDescriptor(BaseAudioContext.prototype, "state").get;
  class PhoneAudioContext extends Real {
    constructor(...options) {
      super(...options);
      if (!activated) Real.prototype.suspend.call(this);
    }
    get state() {
      const real = state.call(this);
      return activated || real === "closed" ? real : "suspended";
    }
    resume() {
      return activated ? Real.prototype.resume.call(this) : Promise.resolve();
    }
  }
  window.AudioContext = PhoneAudioContext;
  window.webkitAudioContext = PhoneAudioContext;
}

export class Phone {
  // Opens URL on a phone in BROWSER (a browser of its own, closed with it, when none is given).
  static async open(url, { browser, upright = false } = {}) {
    const own = !browser;
    browser ??= await launch();
    const context = await browser.newContext({
      viewport: upright ? portrait : landscape,
      deviceScaleFactor: 3,
      hasTouch: true,
      isMobile: true,
    });
    await context.addInitScript(visibilityShim);
    await context.addInitScript(soundGestureShim);
    const page = await context.newPage();
    const phone = new Phone(browser, own, context, page, await context.newCDPSession(page));
    await page.goto(url, { waitUntil: "load" });
    await phone.settle();
    return phone;
  }

  constructor(browser, own, context, page, cdp) {
    Object.assign(this, { browser, own, context, page, cdp });
    this.errors = [];
    this.fingers = new Map(); // CDP's touch id -> where that finger is
    page.on("console", (message) => {
      if (message.type() === "error") this.errors.push(`console: ${message.text()} (${message.location().url})`);
    });
    page.on("pageerror", (error) => this.errors.push(`page: ${error.stack ?? error.message}`));
    page.on("crash", () => this.errors.push("page: crashed"));
  }

  // The errors so far, which no longer fail the next step.
  takeErrors() {
    return this.errors.splice(0);
  }

  check() {
    if (this.errors.length) throw new Error(`the page reported errors:\n${this.takeErrors().join("\n")}`);
  }

  // Lets the page run what the last step queued (its handlers, its timers of no delay), then fails on its errors.
  async settle() {
    await this.page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
    this.check();
  }

  async touch(type, points) {
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  }

  // Puts finger ID down at (x, y), in CSS pixels; the fingers already down stay where they are.
  async down(id, x, y) {
    if (this.fingers.has(id)) throw new Error(`finger ${id} is already down`);
    this.fingers.set(id, { id, x, y });
    await this.touch("touchStart", [...this.fingers.values()]);
  }

  // Moves the fingers named in MOVES ({id: [x, y]}) together, in one step; the others stay still. The browser may hand
  // the page one touch event for the step or one for each finger.
  async move(moves) {
    for (const [id, [x, y]] of Object.entries(moves)) {
      const finger = this.fingers.get(Number(id));
      if (!finger) throw new Error(`finger ${id} is not down`);
      Object.assign(finger, { x, y });
    }
    await this.touch("touchMove", [...this.fingers.values()]);
  }

  // Lifts finger ID; the others stay down.
  async up(id) {
    const finger = this.fingers.get(id);
    if (!finger) throw new Error(`finger ${id} is not down`);
    this.fingers.delete(id);
    await this.touch("touchEnd", [finger]);
  }

  async tap(x, y) {
    await this.down(0, x, y);
    await this.up(0);
    await this.settle();
  }

  // A tap whose touchstart and touchend come in one task of the page, so with no frame between them: the quickest
  // tap that a phone can hand over. The events are made in the page, at the element under (x, y).
  async tapAtOnce(x, y) {
    await this.page.evaluate(([x, y]) => {
      const target = document.elementFromPoint(x, y);
      const finger = new Touch({ identifier: 99, target, clientX: x, clientY: y, pageX: x, pageY: y, screenX: x, screenY: y });
      const send = (type, touches) =>
        target.dispatchEvent(new TouchEvent(type, { touches, targetTouches: touches, changedTouches: [finger], bubbles: true, cancelable: true }));
      send("touchstart", [finger]);
      send("touchend", []);
    }, [x, y]);
    await this.settle();
  }

  // One finger from FROM to TO ([x, y] each) in STEPS moves.
  async drag(from, to, { steps = 8 } = {}) {
    await this.down(0, ...from);
    for (let i = 1; i <= steps; i++) await this.move({ 0: lerp(from, to, i / steps) });
    await this.up(0);
    await this.settle();
  }

  // Two fingers at once, as one thumb walks while the other looks: A and B are [from, to] each. Both go down, then
  // every step moves both, then both lift.
  async twoFingers(a, b, { steps = 8 } = {}) {
    await this.down(0, ...a[0]);
    await this.down(1, ...b[0]);
    for (let i = 1; i <= steps; i++) await this.move({ 0: lerp(a[0], a[1], i / steps), 1: lerp(b[0], b[1], i / steps) });
    await this.up(0);
    await this.up(1);
    await this.settle();
  }

  // Another app in front, or the lock screen; then back.
  async hide() {
    await this.page.evaluate(() => window.__phoneVisibility(true));
    await this.settle();
  }

  async show() {
    await this.page.evaluate(() => window.__phoneVisibility(false));
    await this.settle();
  }

  // Turns the phone upright, or back on its side, and waits for the page to have seen it.
  async rotate(upright) {
    await this.page.setViewportSize(upright ? portrait : landscape);
    await this.page.evaluate(() => new Promise((resolve) => window.__phoneFrame(() => resolve())));
    await this.settle();
  }

  async reload() {
    await this.page.reload({ waitUntil: "load" });
    await this.settle();
  }

  // A picture of the page at the phone's own resolution, in build/screenshots/web/NAME.png; returns its path.
  async screenshot(name) {
    mkdirSync(screenshots, { recursive: true });
    const path = join(screenshots, `${name}.png`);
    await this.page.screenshot({ path });
    this.check();
    return path;
  }

  // Closes the phone, failing on errors that came after the last step.
  async close() {
    if (this.closed) return;
    this.closed = true;
    try {
      await this.settle();
    } finally {
      await this.context.close();
      if (this.own) await this.browser.close();
    }
  }
}

function lerp([x0, y0], [x1, y1], t) {
  return [x0 + (x1 - x0) * t, y0 + (y1 - y0) * t];
}
