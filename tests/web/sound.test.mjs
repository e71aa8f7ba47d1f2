// The game's sound on the phone: silent until the first touch, which starts it; a button sounds once for each tap;
// hiding the page holds the sound and showing it goes on from where it was; and the music's pitch shift keeps the
// amounts the game asks of it.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { Phone, landscape, launch, root, serve } from "./phone.mjs";

const web = join(root, "build", "web");
let server;
let browser;

before(async () => {
  // Quick when it is built already.
  const build = spawnSync(join(root, "tools", "build"), ["web", "fennick"], { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  assert.equal(build.status, 0, `tools/build web fennick failed:\n${build.stdout}\n${build.stderr}`);
  server = await serve(web);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

// The length of an Ogg Vorbis file in seconds: the last page's granule position over the rate of its header.
function oggSeconds(address) {
  const bytes = readFileSync(join(root, "content", "sounds", `${address}.ogg`));
  const last = bytes.lastIndexOf("OggS");
  const header = bytes.indexOf("\x01vorbis");
  return Number(bytes.readBigInt64LE(last + 6)) / bytes.readUInt32LE(header + 12);
}

// Counts every buffer source that starts, with its clip's length and where in it it starts.
function countStarts() {
  const start = AudioBufferSourceNode.prototype.start;
  window.soundStarts = [];
  AudioBufferSourceNode.prototype.start = function (when, offset) {
    this.startedAt = offset ?? 0;
    window.soundStarts.push({ length: this.buffer.duration, offset: offset ?? 0, loop: this.loop, node: this });
    return start.call(this, when, offset);
  };
}

// What the page's mixer holds now.
const heard = (phone) =>
  phone.page.evaluate(() => {
    const sound = window.Module?.fennickSound;
    if (!sound?.context) return { context: null, starts: (window.soundStarts ?? []).map(({ node, ...start }) => start) };
    const voices = [...sound.voices.values()].map((v) => ({ length: v.buffer.duration, playing: !!v.node, at: v.at, loop: v.loop }));
    const starts = (window.soundStarts ?? []).map(({ node, ...start }) => start);
    return { context: true, state: sound.context.state, voices, starts };
  });

async function until(phone, what, check, timeout = 60_000) {
  const end = Date.now() + timeout;
  for (;;) {
    const state = await heard(phone);
    if (state && check(state)) return state;
    phone.check();
    if (Date.now() > end) throw new Error(`the sound never ${what}; it last was ${JSON.stringify(state)}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const near = (a, b, within = 0.002) => Math.abs(a - b) < within;

test("the sound starts at the first touch, a tap sounds once, and hiding the page holds it until it shows", async () => {
  const click = oggSeconds("ui/click");
  const phone = await Phone.open(server.url, { browser });
  try {
    await phone.page.evaluate(countStarts);
    // The consent form, whose buttons have the first sound.
    await phone.page.waitForFunction(() => window.Module?.calledRun);
    await wait(4000);
    const before = await heard(phone);
    assert.notEqual(before.state, "running");
    assert.deepEqual(before.starts, [], "nothing starts before the first touch");

    await phone.tap(landscape.width * 0.606, landscape.height * 0.703);
    const touched = await until(phone, "started after the touch", (s) => s.state === "running" && s.starts.some((x) => near(x.length, click)));
    await wait(1500);
    const later = await heard(phone);
    assert.equal(later.starts.filter((x) => near(x.length, click)).length, 1, "the tap's click sounds once");
    assert.equal(touched.starts.find((x) => near(x.length, click)).offset < 0.1, true, "and from its beginning");

    // Music, looping; it may take the scenes a while to start it.
    await until(phone, "played music", (s) => s.voices.some((v) => v.loop && v.length > 6 && v.playing), 90_000);
    await wait(1000);
    await phone.hide();
    await until(phone, "was held by hiding the page", (s) => s.state === "suspended" && s.voices.every((v) => !v.playing));
    const held = await phone.page.evaluate(() => {
      window.heldVoices = [...Module.fennickSound.voices.values()].filter((v) => !v.ended);
      window.soundStarts.length = 0;
      return window.heldVoices.map((v) => v.at);
    });
    await wait(2000);
    await phone.show();
    await until(phone, "went on once shown", (s) => s.state === "running" && s.voices.some((v) => v.loop && v.length > 6 && v.playing));
    await wait(500);
    const shown = await phone.page.evaluate(() => ({
      nodes: window.heldVoices.map((v) => (v.node ? v.node.startedAt : null)),
      starts: window.soundStarts.length,
      // Starts of the held voices' clips by nodes that no voice holds: left over, or doubled.
      unowned: window.soundStarts.filter(
        ({ node }) => window.heldVoices.some((v) => v.buffer === node.buffer) && !window.heldVoices.some((v) => v.node === node),
      ).length,
    }));
    // Each voice held goes on from where it was held, and starts once.
    assert.equal(shown.unowned, 0, JSON.stringify(shown));
    shown.nodes.forEach((offset, i) => {
      if (offset !== null) assert.equal(Math.abs(offset - held[i]) < 0.2, true, `held at ${held[i]} s, went on from ${offset} s`);
    });
    assert.equal(shown.nodes.filter((offset) => offset !== null).length > 0, true);
  } finally {
    await phone.close();
  }
});

test("the music's pitch shift keeps a tone in its key over the clicker's range, from a tone played 1 to 1.5 times as fast", async () => {
  const phone = await Phone.open(server.url, { browser });
  try {
    await phone.page.waitForFunction(() => window.Module?.calledRun);
    // The game's own shifter, on a context that renders at once: a 440 Hz tone played `rate` times as fast and shifted
    // back by 1 / rate, as the clicker machines do, and shifted alone by a half and by two.
    const results = await phone.page.evaluate(async () => {
      const measure = async (rate, shift) => {
        const context = new OfflineAudioContext(1, 44100, 44100);
        const tone = context.createOscillator();
        tone.frequency.value = 440 * rate;
        const shifter = Module.fennickSound.makeShifter(context);
        shifter.set(shift, 0.0001);
        tone.connect(shifter.input);
        shifter.output.connect(context.destination);
        tone.start();
        const samples = (await context.startRendering()).getChannelData(0).subarray(22050);
        let rises = 0;
        let squares = 0;
        for (let i = 1; i < samples.length; i++) {
          rises += samples[i] > 0 && samples[i - 1] <= 0;
          squares += samples[i] * samples[i];
        }
        return { rate, shift, hertz: rises / 0.5, level: Math.sqrt(squares / samples.length) };
      };
      const cases = [1.1, 1.25, 1.5].map((rate) => [rate, 1 / rate]).concat([[1, 0.5], [1, 2]]);
      return Promise.all(cases.map(([rate, shift]) => measure(rate, shift)));
    });
    for (const { rate, shift, hertz, level } of results) {
      const wanted = 440 * rate * shift;
      const cents = 1200 * Math.log2(hertz / wanted);
      assert.equal(Math.abs(cents) < 50, true, `${rate} x ${shift.toFixed(3)}: ${hertz} Hz for ${wanted.toFixed(0)}`);
      // A plain tone of full scale is 0.707.
      assert.equal(level > 0.45 && level < 0.75, true, `${rate} x ${shift.toFixed(3)}: level ${level}`);
    }
  } finally {
    await phone.close();
  }
});
