// The save in the browser's own storage: kept through a reload and a closed tab, and a storage that refuses leaves the
// game playing with one error in its log.
import assert from "node:assert/strict";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { Phone, launch, root, serve } from "./phone.mjs";

let server, browser;
before(async () => {
  server = await serve(join(root, "build", "web"));
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

const folder = "/fennick";
const started = (page) => page.waitForFunction(() => document.getElementById("loading")?.classList.contains("done"));
const frames = (page, count) =>
  page.evaluate(
    (count) => new Promise((resolve) => {
      const next = () => (--count <= 0 ? resolve() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }),
    count,
  );

/** What the browser's storage holds, by path: the bytes as text. */
const stored = (page) =>
  page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open("fennick");
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction("files");
      const paths = transaction.objectStore("files").getAllKeys();
      const files = transaction.objectStore("files").getAll();
      transaction.oncomplete = () => {
        request.result.close();
        const text = new TextDecoder("latin1");
        resolve(Object.fromEntries(paths.result.map((path, i) => [path, text.decode(files.result[i])])));
      };
    };
  }));

/** What the storage holds once CHECK passes on it (looked at every EVERY frames): a write in flight ends in a few. */
async function storedOnce(page, check, { most = 60, every = 1 } = {}) {
  for (let frame = 0; ; frame += every) {
    const files = await stored(page);
    if (check(files) || frame >= most) return files;
    await frames(page, every);
  }
}

const log = (page) => page.evaluate((file) => FS.readFile(file, { encoding: "utf8" }), `${folder}/fennick.log`);
const agree = { x: 511, y: 274 }; // "I agree" on the consent form

test("a change is stored within a few frames, and the game has it after a reload and in a new tab", async () => {
  const phone = await Phone.open(server.url, { browser });
  await started(phone.page);
  await frames(phone.page, 10);
  assert.match(await log(phone.page), /Consent status: Unknown/);
  const first = await stored(phone.page);
  assert.ok(first["preferences.db"]?.startsWith("SQLite format 3\0"), "the save is stored");
  assert.ok(!first["preferences.db"].includes("LocalConsent.choice"));
  assert.equal(first["fennick.log"], undefined, "the log stays in memory");
  await phone.screenshot("store_consent");

  await phone.tap(agree.x, agree.y);
  const agreed = await storedOnce(phone.page, (files) => files["preferences.db"].includes("LocalConsent.choice"));
  assert.ok(agreed["preferences.db"].includes("LocalConsent.choice"), "the choice is stored");

  await phone.reload();
  await started(phone.page);
  await frames(phone.page, 10);
  assert.match(await log(phone.page), /Consent status: Obtained/);
  await phone.screenshot("store_after_reload");
  const again = await stored(phone.page);
  for (const [path, bytes] of Object.entries(agreed)) {
    if (path.endsWith(".jsonl")) assert.ok(again[path].startsWith(bytes), `${path} is kept and added to`);
  }

  // Changed, then hidden before another frame: the hide writes it, and a new tab of the game reads it.
  const mark = '{"store_check": "hidden"}';
  await phone.page.evaluate(([file, mark]) => FS.writeFile(file, mark), [`${folder}/remote_config.json`, mark]);
  await phone.hide();
  const tab = await phone.context.newPage();
  tab.on("console", (message) => message.type() === "error" && phone.errors.push(`console: ${message.text()}`));
  tab.on("pageerror", (error) => phone.errors.push(`page: ${error.message}`));
  await phone.page.close();
  phone.page = tab;
  await tab.goto(server.url);
  await started(tab);
  assert.equal(await tab.evaluate((file) => FS.readFile(file, { encoding: "utf8" }), `${folder}/remote_config.json`), mark);
  assert.match(await log(tab), /Consent status: Obtained/);
  await phone.close();
});

const refusals = (text) => text.split("\n").filter((line) => /browser('s storage)? refuses/.test(line));

/** Opens the game on a phone whose IndexedDB is changed by `refuse` before the game's script runs. */
async function openRefusing(refuse) {
  const phone = await Phone.open("about:blank", { browser });
  await phone.context.addInitScript(refuse);
  await phone.page.goto(server.url);
  await started(phone.page);
  await frames(phone.page, 10);
  return phone;
}

/** The one refusal in the log, and nothing else in the console. */
async function refusedOnce(phone, what) {
  const lines = refusals(await log(phone.page));
  assert.equal(lines.length, 1, `${what}: ${lines.join("\n")}`);
  assert.match(lines[0], /^\[error\] /);
  for (const error of phone.takeErrors()) assert.match(error, /browser('s storage)? refuses/, what);
  assert.ok(await phone.page.evaluate(() => !ABORT), `${what}: the game runs on`);
}

test("a storage that refuses to open leaves the game playing from an empty save, with one error in its log", async () => {
  const phone = await openRefusing(() => {
    IDBFactory.prototype.open = () => {
      throw new DOMException("Storage is refused here", "SecurityError");
    };
  });
  assert.match(await log(phone.page), /Consent status: Unknown/);
  await phone.tap(agree.x, agree.y);
  await frames(phone.page, 30);
  await refusedOnce(phone, "refused at the start");
  await phone.close();
});

test("a full storage keeps the earlier save whole, logs once, and play goes on", async () => {
  // Every write is refused as a full quota refuses it: the transaction aborts with the quota's error.
  const phone = await openRefusing(() => {
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (names, mode) {
      const made = transaction.call(this, names, mode);
      if (globalThis.storageIsFull && mode === "readwrite") {
        Object.defineProperty(made, "error", { get: () => new DOMException("The quota is full", "QuotaExceededError") });
        queueMicrotask(() => made.abort());
      }
      return made;
    };
  });
  await phone.tap(agree.x, agree.y);
  await storedOnce(phone.page, (files) => files["preferences.db"].includes("LocalConsent.choice"));

  // From here on every write is refused; one that was under way already may still finish, and then the save stands.
  await phone.page.evaluate(() => (globalThis.storageIsFull = true));
  await frames(phone.page, 10);
  const earlier = await stored(phone.page);
  assert.ok(earlier["preferences.db"].includes("LocalConsent.choice"));
  for (const mark of ["one", "two"]) {
    await phone.page.evaluate(([file, mark]) => FS.writeFile(file, mark), [`${folder}/remote_config.json`, mark]);
    await frames(phone.page, 5);
  }
  await refusedOnce(phone, "full");
  assert.deepEqual(await stored(phone.page), earlier);

  // Room again: what was refused goes with the next write, and the log says so.
  await phone.page.evaluate(() => (globalThis.storageIsFull = false));
  const written = await storedOnce(phone.page, (files) => files["remote_config.json"] === "two");
  assert.equal(written["remote_config.json"], "two");
  for (let frame = 0; frame < 60 && !/The save is being written again/.test(await log(phone.page)); frame++) await frames(phone.page, 1);
  assert.match(await log(phone.page), /The save is being written again/);

  // Full again, and the page reloaded before there is room: the next visit has the last finished write.
  await phone.page.evaluate(() => (globalThis.storageIsFull = true));
  await phone.page.evaluate((file) => FS.writeFile(file, "three"), `${folder}/remote_config.json`);
  await frames(phone.page, 5);
  phone.takeErrors();
  await phone.reload();
  await started(phone.page);
  await frames(phone.page, 10);
  const text = await log(phone.page);
  assert.match(text, /Consent status: Obtained/);
  assert.doesNotMatch(text, /damaged/);
  assert.equal(await phone.page.evaluate((file) => FS.readFile(file, { encoding: "utf8" }), `${folder}/remote_config.json`), "two");
  await phone.close();
});
