// node tests/web/probe.mjs [ROUNDS]: what the browser tests run on, and how long it takes to get going. Prints
// chromium's version and WebGL 2 renderer, then for each round the time to start chromium and the time from asking
// for a phone to its page's first WebGL frame. Measures only; tests/web/setup installs what it needs.
import { join } from "node:path";
import { Phone, launch, root, serve } from "./phone.mjs";

const rounds = Number(process.argv[2] ?? 5);
const server = await serve(join(root, "tests", "web", "fixtures"));
const starts = [];
const pages = [];
try {
  for (let i = 0; i < rounds; i++) {
    let t = performance.now();
    const browser = await launch();
    starts.push(performance.now() - t);
    t = performance.now();
    const phone = await Phone.open(server.url, { browser });
    await phone.page.waitForFunction(() => fixture.frames > 0 && fixture.wasm);
    pages.push(performance.now() - t);
    if (i === 0) {
      const gl = await phone.page.evaluate(() => `${fixture.version}; renderer: ${fixture.renderer}`);
      console.log(`chromium ${browser.version()}\nWebGL: ${gl}`);
    }
    await phone.close();
    await browser.close();
  }
} finally {
  await server.stop();
}
const ms = (list) => list.map((v) => v.toFixed(0)).join(" ");
const median = (list) => [...list].sort((a, b) => a - b)[list.length >> 1].toFixed(0);
console.log(`start chromium, ms: ${ms(starts)} (median ${median(starts)})`);
console.log(`open a phone to its first frame, ms: ${ms(pages)} (median ${median(pages)})`);
