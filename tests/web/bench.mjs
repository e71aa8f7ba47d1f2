// node tests/web/bench.mjs NATIVE [SCENE...]: the bench's web figures, as tools/bench prints them ("name value limit").
// NATIVE is what the desktop's bench printed in the same run. The web build of the bench (build/web-build/bench/) runs in
// chromium at the desktop's resolution, both drawing through Mesa's llvmpipe: the desktop off screen through EGL,
// chromium through ANGLE on EGL. Then the game's own page (build/web/) is opened twice, for what it downloads and how
// soon it shows its consent screen once the browser has it cached, and a third time, played by touch for a minute, for
// its peak memory. Exits 1 when a figure is over its limit or missing
// from the web's where the desktop's has it, or when the web bench failed.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, launchWithProfile, mesa, Phone, root, serve } from "./phone.mjs";
import { at, sleep } from "./steer.mjs";

const [nativeFile, ...scenes] = process.argv.slice(2);
const web = join(root, "build", "web");
const benchPage = join(root, "build", "web-build", "bench");
const megabyte = 1e6;
// The desktop bench's window.
const resolution = { width: 1280, height: 720 };
// The figures whose ratio to the desktop's has a limit: the chase level of 12 and the unlocked house.
const ratioLimits = {
  chase_simulation_median_ms: 1.5,
  chase_frame_median_ms: 1.5,
  house_chase_simulation_median_ms: 1.5,
  house_living_room_frame_median_ms: 1.5,
  house_garden_frame_median_ms: 1.5,
};
const limits = { page_peak_memory_mb: 300, download_mb: 24, warm_open_to_consent_ms: 3000 };

let over = false;
function report(name, value, limit) {
  const shown = Math.round(value * 1000) / 1000;
  console.log(`${name} ${shown} ${limit ?? "-"}`);
  if (limit !== undefined && value > limit) over = true;
}

/** "name value limit" lines as a map of name to value; the others ("# ...") are passed through. */
function parse(lines, passThrough) {
  const figures = new Map();
  for (const line of lines) {
    const match = line.match(/^(\S+) (-?[0-9.e+]+) (\S+)$/);
    if (match) figures.set(match[1], Number(match[2]));
    else if (passThrough) console.log(line);
  }
  return figures;
}

/** The page's renderer: what WebGL 2 says beneath chromium's own name for it. */
const rendererOf = (page) =>
  page.evaluate(() => {
    const gl = document.createElement("canvas").getContext("webgl2");
    const info = gl?.getExtension("WEBGL_debug_renderer_info");
    return gl ? `${gl.getParameter(gl.VERSION)}, ${gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER)}` : "no WebGL 2";
  });

/** The processor time of the browser's processes so far, in seconds, summed by type. */
async function cpuSeconds(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  await cdp.detach();
  const byType = {};
  for (const p of processInfo) byType[p.type.toLowerCase()] = (byType[p.type.toLowerCase()] ?? 0) + p.cpuTime;
  return byType;
}

/** The renderers' process ids: chromium keeps a spare renderer or two besides the page's. */
async function renderers(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  await cdp.detach();
  return processInfo.filter((p) => p.type === "renderer").map((p) => p.id);
}

/** A field of /proc/PID/FILE in megabytes, or 0 once the process is gone. */
function procMegabytes(pid, file, field) {
  try {
    const match = readFileSync(`/proc/${pid}/${file}`, "utf8").match(new RegExp(`^${field}:\\s+(\\d+) kB`, "m"));
    return match ? (Number(match[1]) * 1024) / megabyte : 0;
  } catch {
    return 0;
  }
}

/**
 * Follows the page's memory while the bench runs. A phone counts an app's memory as its proportional set (PSS): what
 * the process holds alone, and its share of what it shares with others, such as the browser's own code, which every
 * tab and the browser itself map. The peak of that, sampled every 100 ms, is the page's peak memory. The peak resident
 * set (VmHWM), which counts the shared code in full, is kept beside it. The page's renderer is the largest.
 */
function followMemory(pids) {
  let pss = 0;
  const sample = () => (pss = Math.max(pss, ...pids.map((pid) => procMegabytes(pid, "smaps_rollup", "Pss"))));
  sample();
  const timer = setInterval(sample, 100);
  return () => {
    clearInterval(timer);
    sample();
    return { pss, resident: Math.max(...pids.map((pid) => procMegabytes(pid, "status", "VmHWM"))) };
  };
}

/** As followMemory, for the renderers of BROWSER as they come and go: a page's navigation may give it a new one. */
function followRenderers(browser) {
  const followed = new Map();
  const look = async () => {
    for (const pid of await renderers(browser)) if (!followed.has(pid)) followed.set(pid, followMemory([pid]));
  };
  const timer = setInterval(() => look().catch(() => {}), 500);
  return {
    look,
    stop() {
      clearInterval(timer);
      const peaks = [...followed.values()].map((stop) => stop());
      return { pss: Math.max(0, ...peaks.map((p) => p.pss)), resident: Math.max(0, ...peaks.map((p) => p.resident)) };
    },
  };
}

async function runBench(browser, url) {
  const context = await browser.newContext({ viewport: resolution, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.stack ?? error.message));
  page.on("crash", () => errors.push("the page crashed"));
  // The lines as they come, so that a long run shows its progress.
  page.on("console", (message) => process.stderr.write(`  web: ${message.text()}\n`));
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.benchReady, null, { timeout: 120_000, polling: 100 });
  console.log(`# web renderer: ${await rendererOf(page)}`);
  const before = await cpuSeconds(browser);
  const memory = followMemory(await renderers(browser));
  const { status, lines } = await page.evaluate((chosen) => runBench(chosen), scenes);
  const peak = memory();
  const after = await cpuSeconds(browser);
  // Where the time went: the page runs the game, the GPU process translates its WebGL and rasterises it.
  for (const type of ["renderer", "gpu"]) console.log(`web_bench_${type}_cpu_s ${(after[type] - before[type]).toFixed(1)} -`);
  if (errors.length) throw new Error(`the bench's page failed:\n${errors.join("\n")}`);
  const jsHeap = await page.evaluate(() => performance.memory?.totalJSHeapSize ?? 0);
  await context.close();
  return { status, lines, jsHeap: jsHeap / megabyte, peak };
}

/** Opens the game's page and waits for its consent screen; gives the time from the start of the navigation. */
async function openToConsent(context, url) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  let bytes = 0;
  cdp.on("Network.loadingFinished", (event) => (bytes += event.encodedDataLength));
  await page.goto(url, { waitUntil: "commit" });
  const { ms, what } = await page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const limit = performance.now() + 60_000;
        const check = () => {
          const running = window.Module?.calledRun;
          const probe = running && Module._fennick_probe;
          let state = null;
          try {
            state = probe ? JSON.parse(Module.UTF8ToString(probe())) : null;
          } catch (error) {
            return reject(error);
          }
          if (state?.consentShowing) return resolve({ ms: performance.now(), what: "consent" });
          // A build that cannot say when its consent screen shows: its first frame instead.
          if (running && !probe && document.getElementById("loading")?.classList.contains("done")) {
            return resolve({ ms: performance.now(), what: "first_frame" });
          }
          if (performance.now() > limit) return reject(new Error(`no consent screen after 60 s; the game said ${JSON.stringify(state)}`));
          requestAnimationFrame(check);
        };
        check();
      }),
  );
  await page.close();
  return { ms, what, bytes };
}

// The game's own page on a phone held sideways, by touch: opened from an empty save, the consent answered, Play, the
// family's greeting, and a minute in the house, walking and looking about. Gives the page's peak memory over all of
// it, the loading included. The buttons are where the game's screens put them on an 844 x 390 screen, in CSS pixels.
async function playAWhile(browser, url) {
  const memory = followRenderers(browser);
  await memory.look();
  const phone = await Phone.open(url, { browser });
  try {
    await memory.look();
    const lines = [];
    phone.page.on("console", (message) => message.type() === "debug" && lines.push(message.text()));
    const logged = async (pattern, { seconds = 60, tapping = [] } = {}) => {
      const end = Date.now() + seconds * 1000;
      while (!lines.some((line) => pattern.test(line))) {
        if (Date.now() > end) throw new Error(`the game's page logged nothing matching ${pattern} in ${seconds} s`);
        for (const [x, y] of tapping) await phone.tap(x, y);
        await sleep(tapping.length ? 1000 : 100);
        phone.check();
      }
    };
    await logged(/Consent status: Unknown/);
    await logged(/INTRO INDEX 0/, { tapping: [[512, 274]] }); // I agree
    await logged(/CURRENT TASK INDEX 0 /, { seconds: 120, tapping: [[228, 276], [725, 143]] }); // Play, Say hello!
    await sleep(3000);
    await phone.tap(422, 290); // the welcome's Let's go!
    const end = Date.now() + 60_000;
    for (let turn = 0; Date.now() < end; turn++) {
      const [x, y] = at.stick;
      const look = turn % 2 ? -120 : 120;
      await phone.twoFingers([at.stick, [x, y - 60]], [at.pad, [at.pad[0] + look, at.pad[1]]], { steps: 20 });
      await sleep(500);
    }
    phone.check();
    // Before the page closes, while its renderer can still say its peak resident set.
    return memory.stop();
  } finally {
    await phone.close();
  }
}

const native = parse(readFileSync(nativeFile, "utf8").split("\n"), false);
const server = await serve(web);
const benchServer = await serve(benchPage);
const browser = await launch(mesa);
try {
  console.log(`# chromium ${browser.version()}, headless`);
  const bench = await runBench(browser, benchServer.url);
  const figures = parse(bench.lines, true);
  for (const [name, value] of figures) console.log(`web_${name} ${value} -`);
  // It fails only when a scene failed or stopped it (tools/bench_src/web/main_web.cpp): the figures before are shown,
  // and the run fails.
  if (bench.status !== 0) {
    console.log(`# the web bench failed (${bench.status}): its lines beginning with "!" say why`);
    over = true;
  }
  for (const [name, value] of figures) {
    if (!/_(simulation|frame)_median_ms$/.test(name) || !native.has(name)) continue;
    report(`web_over_native_${name.replace(/_median_ms$/, "")}`, value / native.get(name), ratioLimits[name]);
  }
  // A figure with a limit that the desktop measured and the web did not cannot be held to it: that fails too.
  for (const name of Object.keys(ratioLimits)) {
    if (!native.has(name) || figures.has(name)) continue;
    console.log(`# the web bench printed no ${name}, which the desktop's did`);
    over = true;
  }
  console.log(`web_js_heap_mb ${bench.jsHeap.toFixed(1)} -`);
  console.log(`web_page_peak_resident_mb ${bench.peak.resident.toFixed(1)} -`);
  report("web_page_peak_memory_mb", bench.peak.pss, limits.page_peak_memory_mb);

  // A page of its own for each, as a phone held sideways, in a fresh profile: the second opening finds the first one's
  // files in its cache on disk. A context without a profile caches in memory, where chromium keeps no file as large as
  // the content.
  const profile = mkdtempSync(join(tmpdir(), "fennick-bench-"));
  let cold, warm;
  try {
    const context = await launchWithProfile(profile, mesa, { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    try {
      cold = await openToConsent(context, server.url);
      warm = await openToConsent(context, server.url);
    } finally {
      await context.close();
    }
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
  report("web_download_mb", cold.bytes / megabyte, limits.download_mb);
  console.log(`web_cold_open_to_${cold.what}_ms ${cold.ms.toFixed(0)} -`);
  console.log(`web_warm_download_mb ${(warm.bytes / megabyte).toFixed(3)} -`);
  report(`web_warm_open_to_${warm.what}_ms`, warm.ms, limits.warm_open_to_consent_ms);

  const game = await playAWhile(browser, server.url);
  console.log(`web_game_page_peak_resident_mb ${game.resident.toFixed(1)} -`);
  report("web_game_page_peak_memory_mb", game.pss, limits.page_peak_memory_mb);
} finally {
  await browser.close();
  await server.stop();
  await benchServer.stop();
}
process.exit(over ? 1 : 0);
