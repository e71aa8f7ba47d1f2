// Steering the cat in the web build by touch, as a player steers by what they see: the game says where things stand
// (fennick_inspect, platform/main_loop_web.cpp), and the look pad and the joystick turn and walk the cat there, a drag
// at a time, each checked against where the cat then is.

// Where the thumbs go on an 844 x 390 screen, in CSS pixels: the left half walks, the right half looks; and the close
// button of a full-screen ad, once its count has run down.
export const at = { stick: [130, 300], pad: [640, 200], closeAd: [809, 34] };

export const eye = "CameraRig/Camera/Paws"; // where the paws aim from, the middle of the view
export const cat = "Player";

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What the main loop tells the browser tests: its frames so far, none of which run while the page is hidden, whether
// the game is minimised (its pause, as while the phone is held upright) and whether a full-screen ad holds it.
export async function probe(phone) {
  return phone.page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._fennick_probe())));
}

// Where the object at a scene path stands in the running game: its position and its forward, or null.
export async function where(phone, path) {
  return phone.page.evaluate((path) => JSON.parse(Module.ccall("fennick_inspect", "string", ["string"], [path])), path);
}

// Closes a full-screen ad, such as the house's tea break, when one is up: its close button takes a tap once its count
// has run down. Gives whether there was one.
export async function closeAd(phone, { seconds = 20 } = {}) {
  const showing = async () => {
    const state = await probe(phone);
    return state.suspended && !state.minimised;
  };
  if (!(await showing())) return false;
  const end = Date.now() + seconds * 1000;
  while (await showing()) {
    if (Date.now() > end) throw new Error(`the ad would not close in ${seconds} s`);
    await phone.tap(...at.closeAd);
    await sleep(500);
  }
  await sleep(1000);
  return true;
}

const degreesOf = (radians) => (radians * 180) / Math.PI;
const yawOf = ([x, , z]) => degreesOf(Math.atan2(x, z));
const pitchOf = ([x, y, z]) => degreesOf(Math.atan2(y, Math.hypot(x, z)));
const toward = (from, to) => to.map((v, i) => v - from[i]);
const flatDistance = (a, b) => Math.hypot(a[0] - b[0], a[2] - b[2]);
const turnOf = (degrees) => ((((degrees + 180) % 360) + 360) % 360) - 180;
const clamp = (value, limit) => Math.max(-limit, Math.min(limit, value));

// A slow drag on the look pad by (DX, DY) CSS pixels, about a frame for each step, as a thumb moves.
async function look(phone, dx, dy) {
  const [x, y] = at.pad;
  await phone.down(0, x, y);
  for (let i = 1; i <= 4; i++) {
    await sleep(40);
    await phone.move({ 0: [x + (dx * i) / 4, y + (dy * i) / 4] });
  }
  await sleep(40);
  await phone.up(0);
  await phone.settle();
}

// The aim once the view has come to rest after a drag: the same in two looks a few frames apart.
async function restingAim(phone) {
  let last = await where(phone, eye);
  for (let look = 0; look < 10; look++) {
    await sleep(150);
    const now = await where(phone, eye);
    if (now.forward.every((v, i) => Math.abs(v - last.forward[i]) < 1e-3)) return now;
    last = now;
  }
  return last;
}

// Pixels to the degree, from a drag of PIXELS that turned the view by DEGREES; a drag that turned it hardly at all
// doubles the last.
function learn(gain, pixels, degrees) {
  const learned = Math.abs(degrees) > 1 ? pixels / degrees : gain * 2;
  return Math.sign(learned) * Math.min(Math.max(Math.abs(learned), 0.15), 8);
}

// Turns the view onto TARGET, a point, with the look pad until it is within WITHIN degrees, as a player corrects by
// eye until the crosshair is on it; how many pixels make a degree (and which way) is found from the drags themselves.
// With LEVEL, only the heading; and where the view can tilt no further, the heading alone too.
export async function lookAt(phone, target, { level = false, within = 3 } = {}) {
  const gain = [0.6, 0.6]; // pixels to the degree, across and up
  let tilts = !level;
  let stillTilts = 2;
  let turn, tilt;
  for (let attempt = 0; attempt < 24; attempt++) {
    await closeAd(phone);
    const before = await restingAim(phone);
    const wanted = toward(before.position, target);
    turn = turnOf(yawOf(wanted) - yawOf(before.forward));
    tilt = tilts ? pitchOf(wanted) - pitchOf(before.forward) : 0;
    if (Math.abs(turn) < within && Math.abs(tilt) < within) return;
    const dx = Math.abs(turn) < within ? 0 : clamp(turn * gain[0], 90);
    const dy = Math.abs(tilt) < within ? 0 : clamp(tilt * gain[1], 60);
    await look(phone, dx, dy);
    const after = await restingAim(phone);
    const turned = turnOf(yawOf(after.forward) - yawOf(before.forward));
    const tilted = pitchOf(after.forward) - pitchOf(before.forward);
    // A drag that did little asks for a longer one; the gain stays within what a look pad can mean.
    if (dx) gain[0] = learn(gain[0], dx, turned);
    if (dy) gain[1] = learn(gain[1], dy, tilted);
    // Two drags in a row that tilt nothing have met the view's limit.
    stillTilts = dy && Math.abs(tilted) < 0.3 ? stillTilts - 1 : 2;
    if (!stillTilts) tilts = false;
  }
  throw new Error(`the view would not turn onto [${target}]: ${turn.toFixed(1)} degrees across, ${tilt.toFixed(1)} up, at ${gain.map((g) => g.toFixed(2))} pixels to the degree`);
}

// Holds the joystick pushed by (DX, DY) CSS pixels until DONE() says so or SECONDS have gone.
async function push(phone, [dx, dy], seconds, done = async () => false) {
  const [x, y] = at.stick;
  await phone.down(0, x, y);
  for (let i = 1; i <= 3; i++) {
    await sleep(30);
    await phone.move({ 0: [x + (dx * i) / 3, y + (dy * i) / 3] });
  }
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end && !(await done())) await sleep(40);
  await phone.up(0);
  await phone.settle();
}

// Walks the cat by the joystick until it stands within WITHIN metres of TARGET: it looks ahead, pushes the stick
// forward and lets go once near enough, or once a stride has taken it past or three seconds have gone. A stride that
// gets nowhere has met furniture: the cat backs off and steps aside, one way and then the other, before it goes on.
export async function walkTo(phone, target, { within = 1.5 } = {}) {
  let stuck = 0;
  for (let stride = 0; stride < 16; stride++) {
    await closeAd(phone);
    const start = (await where(phone, cat)).position;
    const first = flatDistance(start, target);
    if (first < within) return;
    await lookAt(phone, [target[0], start[1] + 0.3, target[2]], { level: true, within: 6 });
    let nearest = first;
    await push(phone, [0, -60], 3, async () => {
      const away = flatDistance((await where(phone, cat)).position, target);
      nearest = Math.min(nearest, away);
      return away < within || away > nearest + 0.5;
    });
    if (first - nearest < 0.3) {
      await push(phone, [0, 60], 0.6);
      await push(phone, [stuck++ % 2 ? 60 : -60, 0], 0.8);
    }
    await sleep(400);
  }
  const last = (await where(phone, cat)).position;
  throw new Error(`the cat got no nearer than ${flatDistance(last, target).toFixed(1)} m to [${target}]`);
}

// Walks up to the thing at PATH, to within WITHIN metres, and turns the view onto it, wherever it has got to.
export async function approach(phone, path, { within = 1.8 } = {}) {
  await walkTo(phone, (await where(phone, path)).position, { within });
  await lookAt(phone, (await where(phone, path)).position);
}
