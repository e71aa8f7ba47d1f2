// The web build played on a phone held sideways, by touch alone, from an empty save: the consent, the splash, Play,
// the intro, grabbing and throwing the first task's toy, walking and looking with two thumbs at once, a snack, a vase
// thrown at mommy and the catch that follows, the app's pause while the page is hidden, the turn card upright,
// "Chase!" into a round that the cat wins (caught in it, it is revived, as the first levels allow, a few times at
// most) and back home, and a reload that keeps the progress. The game's log reaches
// the page's console at its debug level (platform/log_file_web.cpp), and each step waits on a line of it rather than
// on the clock where the game writes one; the cat is steered by where the game says things stand (steer.mjs).
// Pictures of each moment go to build/screenshots/web/playthrough_*.png.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { launch, Phone, root, serve } from "./phone.mjs";
import { approach, cat, eye, at as thumbs, closeAd, lookAt, probe, sleep, where } from "./steer.mjs";

const folder = join(root, "build", "web");
const built = existsSync(join(folder, "index.html"));

// Where the game's buttons are on an 844 x 390 screen, in CSS pixels (content/templates/screens/).
const at = {
  agree: [512, 274], // the consent form's "I agree"
  play: [228, 276], // the start menu's Play
  sayHello: [725, 143], // the intro's "Say hello!"
  letsGo: [422, 290], // the welcome's "Let's go!"
  ...thumbs,
  paw: [779, 234], // Grab, then Throw, above Jump
  mouth: [701, 344], // Eat, in the place of Claw, with food in the paw
  taskDone: [503, 272], // the task card's "Continue"
  noThanks: [514, 307], // the prank offer's "No thanks"
  chase: [772, 132], // "Chase!"
  chaseGo: [422, 278], // the invitation's "Let's go!"
  roundPlay: [725, 321], // the lobby's PLAY
  stop: [619, 320], // the win card's STOP!
};


let server;
let browser;
before(async () => {
  if (!built) return;
  server = await serve(folder);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

// A phone on the game whose log lines are kept as they come.
async function open(options = {}) {
  const phone = await Phone.open(server.url, { browser, ...options });
  const lines = [];
  phone.page.on("console", (message) => {
    if (message.type() === "debug") lines.push(message.text());
  });
  Object.assign(phone, {
    lines,
    // Waits for a log line that matches PATTERN after the first SINCE lines; gives its index.
    async logged(pattern, { since = 0, seconds = 60 } = {}) {
      const end = Date.now() + seconds * 1000;
      for (;;) {
        const index = lines.findIndex((line, i) => i >= since && pattern.test(line));
        if (index >= 0) return index;
        if (Date.now() > end) throw new Error(`no log line matched ${pattern} in ${seconds} s; the last ones:\n${lines.slice(-12).join("\n")}`);
        await sleep(100);
        phone.check();
      }
    },
    // A short tap, as a player's: a finger that comes down and up between two frames is down for one frame and up
    // in the next (platform/input_snapshot.h), however few frames SwiftShader draws.
    press: ([x, y]) => phone.tap(x, y),
    // Presses the buttons at PLACES in turn until the game logs PATTERN: a button that is still coming in takes no
    // tap, and the menu's Play logs nothing, so it is pressed along with the button of the screen after it.
    async pressUntil(places, pattern, { seconds = 60 } = {}) {
      const since = lines.length;
      const end = Date.now() + seconds * 1000;
      for (;;) {
        await closeAd(phone);
        for (const place of places) await phone.press(place);
        try {
          return await phone.logged(pattern, { since, seconds: 2 });
        } catch (error) {
          if (Date.now() > end) throw error;
        }
      }
    },
    // Does ACT until the game logs PATTERN, as a player tries a step again that did not take: each try waits SECONDS
    // for the line, and one that missed waits PAUSE ms before the next, ATTEMPTS in all. ACT is given the try's
    // number; a line that the tries so far brought counts, however late it comes. Gives the line's index.
    async tryUntil(pattern, act, { attempts = 4, seconds = 3, pause = 0 } = {}) {
      const since = lines.length;
      for (let attempt = 0; ; attempt++) {
        await act(attempt);
        try {
          return await phone.logged(pattern, { since, seconds });
        } catch (error) {
          if (attempt === attempts - 1) throw error;
          await sleep(pause);
        }
      }
    },
    async loaded() {
      await phone.page.waitForFunction(() => document.getElementById("loading").classList.contains("done"), null, { timeout: 60_000 });
    },
  });
  return phone;
}

const frames = async (phone) => (await probe(phone)).frames;

// Whether the game runs a frame within SECONDS.
async function runs(phone, seconds = 30) {
  const first = await frames(phone);
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    await sleep(100);
    if ((await frames(phone)) > first) return true;
  }
  return false;
}

// The house's screens that stand between the player and the cat (content/templates/screens/house_ui.yaml, and the
// mask of the resident menu scene).
const screens = {
  controls: "Controls", // the stick, the look pad and the paws: away while the cat is held or an offer is up
  mask: "Transition/Mask", // the iris that closes over a catch and opens as the cat is let go
  offer: "Ui/PrankBooster", // "Secret prank!", offered as the cat is let go once five minutes of play have gone
  taskDone: "Ui/TaskDone", // the task card, whose dimmer takes every touch, as after a third throw
  teaSoon: "Ui/TeaBadge", // the count to the tea break, whose ad then holds the game
  teaBreak: "Ui/TeaBreak", // the tea break's card, a second before its ad
};

async function shows(phone, path) {
  const object = await where(phone, path);
  if (!object) throw new Error(`the game has nothing at ${path}`);
  return object.active;
}

const caught = /ATTACK ANIM/;
// "Nobody noticed the prank" is a prank that no one saw.
const noticed = /(?<!\S)(?!Nobody )(\S+) noticed the prank/;

// Waits, as a player does after a catch, until the cat is theirs again: the mask open and the controls back, a card
// in the way answered (the prank offer declined, the task card continued), an ad closed once it can be, and one that
// its count says is coming let come first. Nor may a chase be under way: a member of the family who noticed a prank
// since the last catch after SINCE (a vase that breaks where it fell is one) is taken to be after the cat until she
// catches it, is 12 m off or has not caught it in 10 s, as a chase across a room takes a few seconds. Says how long
// it waited, for what, and the pranks noticed and the catches since SINCE.
async function untilFree(phone, since, { seconds = 120 } = {}) {
  const begin = Date.now();
  const end = begin + seconds * 1000;
  const waitedFor = new Set();
  const heard = new Map(); // the index of a line of a prank noticed -> when this wait first saw it
  for (;;) {
    phone.check();
    await closeAd(phone);
    const why = [];
    if (!(await shows(phone, screens.controls))) why.push("the controls are away");
    if (await shows(phone, screens.mask)) why.push("the mask is closed");
    if (await shows(phone, screens.offer)) why.push("the prank offer is up");
    if (await shows(phone, screens.taskDone)) why.push("the task card is up");
    if (await shows(phone, screens.teaSoon)) why.push("the tea break is counted down");
    if (await shows(phone, screens.teaBreak)) why.push("the tea break is announced");
    const lastCatch = phone.lines.findLastIndex((line, i) => i >= since && caught.test(line));
    for (let i = Math.max(since, lastCatch + 1); i < phone.lines.length; i++) {
      const member = phone.lines[i].match(noticed)?.[1];
      if (!member) continue;
      if (!heard.has(i)) heard.set(i, Date.now());
      const chaser = await where(phone, `Rooms/**/${member}`);
      const near = !chaser || flatDistance(chaser.position, (await where(phone, cat)).position) < 12;
      if (near && Date.now() - heard.get(i) < 10_000) why.push(`${member} noticed a prank and may be after the cat`);
    }
    if (!why.length) {
      const told = phone.lines.slice(since).filter((line) => caught.test(line) || noticed.test(line));
      const waited = waitedFor.size ? `, while ${[...waitedFor].join("; ")}` : "";
      return `${((Date.now() - begin) / 1000).toFixed(1)} s${waited} (the log since: ${told.join(" / ") || "nothing of it"})`;
    }
    for (const reason of why) waitedFor.add(reason);
    if (Date.now() > end) throw new Error(`the cat was not the player's again in ${seconds} s: ${why.join("; ")}`);
    if (await shows(phone, screens.offer)) await phone.press(at.noThanks);
    if (await shows(phone, screens.taskDone)) await phone.press(at.taskDone);
    await sleep(250);
  }
}

// What took the cat from the thumbs after the first LINES of the log, in words, or nothing: a chase or a catch, the
// controls taken away, or an ad.
async function takenAway(phone, lines) {
  const line = phone.lines.slice(lines).find((line) => caught.test(line) || noticed.test(line));
  if (line) return `the game logged "${line}"`;
  if (!(await shows(phone, screens.controls))) return "the controls went away";
  if ((await probe(phone)).suspended) return "an ad came";
  return null;
}

const flatDistance = (a, b) => Math.hypot(a[0] - b[0], a[2] - b[2]);

// Where the object at PATH is on the screen, in CSS pixels: on a canvas its position is the drawing buffer's pixel,
// counted up from the bottom, of its pivot (the middle of a button of no anchor of its own).
async function onScreen(phone, path) {
  const [[x, y], [, height]] = [(await where(phone, path)).position, (await probe(phone)).size];
  const scale = height / 390;
  return [x / scale, (height - y) / scale];
}

const lose = "ChaseUi/Popups/Lose"; // "OH NO! You were caught!"

// Waits for the round to end in a win, the cat kept out of sight until the clock ran out; says how many times the
// family caught it meanwhile. One who comes upon the cat catches it, and the round is lost, which the first levels
// let the player take back for free: Revive, and the round goes on, REVIVES times at most. The round's clock is the
// game's, whose frames may each stand for less time than they take where SwiftShader draws them slowly on a busy
// machine (the frame clock caps a frame's length): SECONDS is many times the round's 40.
async function untilWon(phone, since, { seconds = 600, revives = 3 } = {}) {
  const end = Date.now() + seconds * 1000;
  let catches = 0;
  let lostAt = null; // when the lose card came up, while it is up
  for (;; await sleep(500)) {
    phone.check();
    if (phone.lines.some((line, i) => i >= since && /Player victory/.test(line))) return catches;
    await closeAd(phone);
    if (!(await shows(phone, lose))) {
      lostAt = null;
    } else if (lostAt === null) {
      lostAt = Date.now();
      await phone.screenshot(`playthrough_caught_in_round_${++catches}`);
      if (catches > revives) throw new Error(`the family caught the cat ${catches} times in the round`);
    } else if (Date.now() - lostAt > 30_000) {
      throw new Error("the family caught the cat in the round, and Revive did not take it back in 30 s");
    }
    if (lostAt !== null) await phone.press(await onScreen(phone, `${lose}/Panel/Buttons/Revive`));
    if (Date.now() > end) {
      const { frames } = await probe(phone);
      await phone.screenshot("playthrough_round_unended");
      throw new Error(`the round was not won in ${seconds} s, the game at frame ${frames}; the last lines:\n${phone.lines.slice(-12).join("\n")}`);
    }
  }
}

test("a first session on a phone held sideways, then a reload", { skip: !built && "no web build: tools/build web fennick" }, async (t) => {
  const phone = await open();
  try {
    await phone.loaded();
    await phone.logged(/Consent status: Unknown/);
    await sleep(1000);
    await phone.screenshot("playthrough_consent");
    // The quickest tap there is, down and up in one task of the page, is one press: the form takes it at once.
    const since = phone.lines.length;
    await phone.tapAtOnce(...at.agree);
    await phone.logged(/The ad mediation service is initialised/, { since });
    await phone.screenshot("playthrough_splash");

    // The start menu has laid out the house behind it once the intro's first step is set.
    await phone.logged(/INTRO INDEX 0/);
    await sleep(2000);
    await phone.screenshot("playthrough_menu");
    // "Say hello!" comes once the family has spoken; the game then starts the first task.
    await phone.pressUntil([at.play, at.sayHello], /CURRENT TASK INDEX 0 /, { seconds: 120 });
    await phone.logged(/PUSH INTO STACK Introduction/);
    await sleep(3000);
    await phone.screenshot("playthrough_welcome");
    // The welcome logs nothing as it closes; a second press, were the first taken, only looks.
    await phone.press(at.letsGo);
    await sleep(1500);
    await phone.press(at.letsGo);
    await sleep(2000);
    await phone.screenshot("playthrough_first_look");

    // The first task's toys lie by the spawn, though the baby may have pushed one aside: the cat goes up to the
    // nearer of the block and the ball, looks at it and takes it in the paw, which finishes the task.
    const sinceLook = phone.lines.length;
    const toys = ["Things/KidRoom/toy_block", "Things/KidRoom/ball"];
    const here = (await where(phone, cat)).position;
    const away = async (path) => Math.hypot(...(await where(phone, path)).position.map((v, i) => v - here[i]));
    const toy = (await away(toys[0])) < (await away(toys[1])) ? toys[0] : toys[1];
    await phone.tryUntil(/Notify complete task : grab_toy/, async () => {
      await approach(phone, toy, { within: 1.8 });
      await phone.press(at.paw);
    });
    await phone.logged(/CURRENT TASK INDEX 1 /, { since: sinceLook, seconds: 10 });
    await sleep(1500);
    await phone.screenshot("playthrough_grabbed");
    await phone.press(at.taskDone);
    await sleep(1500);
    // Throw, where Grab was, sends the toy off (the block or the ball, whichever the paw found); the game logs where
    // it lands.
    const sinceThrow = phone.lines.length;
    await phone.press(at.paw);
    await phone.logged(/^\[info\] (toy_block|ball) hit something/, { since: sinceThrow, seconds: 30 });
    await sleep(1000);
    await phone.screenshot("playthrough_thrown");

    // A snack: the banana by the spawn, taken in the paw, and Eat, where Claw was.
    await phone.tryUntil(/Notify complete task : eat/, async (attempt) => {
      await approach(phone, "Things/KidRoom/banana", { within: 1.5 });
      await phone.press(at.paw);
      await sleep(1200);
      if (attempt === 0) await phone.screenshot("playthrough_snack");
      await phone.press(at.mouth);
    });
    await sleep(1000);
    await phone.screenshot("playthrough_eaten");

    // A prank: the vase from the table, thrown at mommy, who gives chase; the cat stays put, and she catches it.
    const sincePrank = phone.lines.length;
    // A vase that missed her, or that was never in the paw, comes back to its table in a while.
    await phone.tryUntil(
      /mommy noticed the prank/,
      async () => {
        await approach(phone, "Things/KidRoom/vase", { within: 2.2 });
        await phone.press(at.paw);
        await sleep(1200);
        const mommy = (await where(phone, "Rooms/**/mommy")).position;
        await lookAt(phone, [mommy[0], mommy[1] + 1, mommy[2]], { within: 4 });
        await phone.press(at.paw);
      },
      { seconds: 5, pause: 15_000 },
    );
    await phone.logged(/ATTACK ANIM/, { since: sincePrank, seconds: 60 });
    await sleep(300);
    await phone.screenshot("playthrough_caught");
    await phone.logged(/APPEAR LOADING/, { since: sincePrank, seconds: 10 });
    t.diagnostic(`the cat was free again ${await untilFree(phone, sincePrank)}`);
    await phone.screenshot("playthrough_after_the_catch");

    // One thumb walks while the other looks: both come down, move together as a thumb does, about a frame a step,
    // and stay down a while, the stick pushed forward, before both lift. The game hears two fingers in one frame, the
    // cat goes somewhere and the view turns. Should the family take the cat meanwhile (a chase, a catch), the thumbs
    // wait for it to be free again and go once more: the checks are made on a walk that nothing broke off.
    const fingersBefore = (await probe(phone)).mostFingers;
    let start, walked, taken;
    for (let attempt = 0; ; attempt++) {
      const mark = phone.lines.length;
      start = { cat: (await where(phone, cat)).position, aim: (await where(phone, eye)).forward };
      await phone.down(0, ...at.stick);
      await phone.down(1, ...at.pad);
      for (let i = 1; i <= 10; i++) {
        await sleep(40);
        await phone.move({ 0: [at.stick[0], at.stick[1] - 6 * i], 1: [at.pad[0] + 12 * i, at.pad[1]] });
      }
      await sleep(1500);
      await phone.up(0);
      await phone.up(1);
      await phone.settle();
      await sleep(500);
      walked = Math.hypot(...(await where(phone, cat)).position.map((v, i) => v - start.cat[i]));
      taken = await takenAway(phone, mark);
      // A catch turns the view to the one who makes it: only a walk that nothing broke off shows what the thumbs did.
      if (!taken || attempt === 2) break;
      t.diagnostic(`${taken} during the walk; free again ${await untilFree(phone, mark)}`);
    }
    await phone.screenshot("playthrough_walked");
    assert.ok(fingersBefore < 2 && (await probe(phone)).mostFingers === 2, "the game never heard both thumbs at once");
    assert.ok(!taken, `the family broke off each of three walks; in the last, ${taken}`);
    assert.ok(walked > 0.15, `the stick walked the cat ${walked.toFixed(2)} m`);
    const aim = (await where(phone, eye)).forward;
    const turned = (Math.atan2(aim[0], aim[2]) - Math.atan2(start.aim[0], start.aim[2])) * (180 / Math.PI);
    assert.ok(Math.abs(((turned + 540) % 360) - 180) > 5, `the look pad turned the view ${turned.toFixed(1)} degrees`);
    t.diagnostic(`the stick walked the cat ${walked.toFixed(2)} m, and the look pad turned the view ${turned.toFixed(1)} degrees`);

    // Hidden, the game pauses and stands still; shown again, it resumes and goes on.
    await phone.hide();
    assert.equal(await phone.page.evaluate(() => document.hidden), true);
    assert.equal((await probe(phone)).minimised, true, "the game did not pause when the page was hidden");
    assert.equal(await runs(phone, 3), false, "the game went on while the page was hidden");
    await phone.show();
    assert.ok(await runs(phone), "the game did not go on once the page showed again");
    assert.equal((await probe(phone)).minimised, false, "the game stayed paused once the page showed again");
    await phone.screenshot("playthrough_resumed");

    // Upright, the turn card covers the game, which pauses; on its side again, play goes on.
    await phone.rotate(true);
    assert.equal(await phone.page.evaluate(() => getComputedStyle(document.getElementById("turn")).display), "flex");
    assert.equal((await probe(phone)).minimised, true, "the game went on under the turn card");
    await phone.screenshot("playthrough_turn_card");
    await phone.rotate(false);
    assert.equal(await phone.page.evaluate(() => getComputedStyle(document.getElementById("turn")).display), "none");
    assert.equal((await probe(phone)).minimised, false, "the game stayed paused once the phone was turned back");
    assert.ok(await runs(phone), "the game did not go on once the phone was turned back");

    // "Chase!" leads through the invitation to a round; the cat that keeps out of sight until the clock runs out
    // wins, and STOP! on the win card takes it home.
    await phone.pressUntil([at.chase], /PUSH INTO STACK Invitation/);
    await sleep(1500);
    await phone.pressUntil([at.chaseGo], /Finish loading!!!/);
    await sleep(5000);
    await phone.screenshot("playthrough_lobby");
    const roundSince = phone.lines.length;
    await phone.press(at.roundPlay);
    await sleep(8000);
    await phone.screenshot("playthrough_round");
    const caughtInRound = await untilWon(phone, roundSince);
    if (caughtInRound) t.diagnostic(`the family caught the cat ${caughtInRound} times in the round, and it was revived`);
    await sleep(3000);
    await phone.screenshot("playthrough_won");
    await phone.pressUntil([at.stop], /INTRO INDEX|CURRENT TASK INDEX/, { seconds: 120 });
    await sleep(3000);
    await phone.screenshot("playthrough_home_again");

    // A reload keeps the progress: the consent is not asked for again, the house opens on its usual intro rather
    // than the first run's with the family's greeting, and the task reached is still the current one.
    const taskOf = (line) => Number(line.match(/CURRENT TASK INDEX (\d+) /)[1]);
    const task = taskOf(phone.lines.findLast((line) => /CURRENT TASK INDEX \d+ /.test(line)));
    await phone.hide();
    await phone.show();
    phone.lines.length = 0;
    await phone.reload();
    await phone.loaded();
    const intro = phone.lines[await phone.logged(/INTRO INDEX \d+/)];
    assert.ok(!phone.lines.some((line) => /Consent status: Unknown/.test(line)), "the consent was asked for again after a reload");
    assert.doesNotMatch(intro, /INTRO INDEX 0$/, "the first run's intro starts again after a reload");
    // Play leads into the house at the task reached, without the family's greeting.
    const again = phone.lines[await phone.pressUntil([at.play], /CURRENT TASK INDEX \d+ /)];
    await sleep(3000);
    await phone.screenshot("playthrough_reloaded");
    assert.equal(taskOf(again), task, "the task reached before the reload");
    assert.ok(!phone.lines.some((line) => /PUSH INTO STACK Introduction/.test(line)), "the family greeted the cat again after a reload");
  } finally {
    await phone.close();
  }
});

test("held upright, the phone shows the turn card, and turned on its side the game plays", { skip: !built && "no web build: tools/build web fennick" }, async () => {
  const phone = await open({ upright: true });
  try {
    await phone.loaded();
    await sleep(2000);
    assert.equal(await phone.page.evaluate(() => getComputedStyle(document.getElementById("turn")).display), "flex");
    await phone.screenshot("playthrough_upright");
    await phone.rotate(false);
    await phone.logged(/Consent status/);
    assert.equal(await phone.page.evaluate(() => getComputedStyle(document.getElementById("turn")).display), "none");
    await phone.pressUntil([at.agree], /The ad mediation service is initialised/);
    await phone.screenshot("playthrough_upright_turned");
  } finally {
    await phone.close();
  }
});
