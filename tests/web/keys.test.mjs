// The platform's keys and typing in a browser, on a page of their own (tests/web/keys, tools/web_check/keys_check.cpp):
// while text input is on, a hidden input of the page holds the focus, so that a phone shows its keyboard, and what is
// typed there (the keyboard's text, its composing, Backspace and Enter) reaches the window once each, as the desktop's
// keys give it. In a desktop browser the keys reach the game as before, editing or not.
import assert from "node:assert/strict";
import { copyFileSync, mkdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { buildWebCheck, desktopPage, launch, Phone, root, serve } from "./phone.mjs";

const folder = join(root, "build", "web-keys");
let server, browser;

before(async () => {
  const build = buildWebCheck("web_keys");
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(folder, { recursive: true });
  for (const file of ["web_keys.js", "web_keys.wasm"]) copyFileSync(join(build, file), join(folder, file));
  copyFileSync(join(root, "tests", "web", "keys", "index.html"), join(folder, "index.html"));
  copyFileSync(join(root, "web", "page.css"), join(folder, "page.css"));
  server = await serve(folder);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

// What the page's field holds and what the window gave (keys_state in keys_check.cpp).
const state = (page) => page.evaluate(() => JSON.parse(Module.ccall("keys_state", "string", [], [])));

// Waits until the page's state passes CHECK, a few frames on from now so that what was sent has been handled.
async function until(phone, what, check) {
  const { frames } = await state(phone.page);
  const end = Date.now() + 20_000;
  for (;;) {
    const now = await state(phone.page);
    phone.check();
    if (now.frames >= frames + 3 && check(now)) return now;
    if (Date.now() > end) throw new Error(`the page never ${what}; it last said ${JSON.stringify(now)}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

async function open(t) {
  const phone = await Phone.open(server.url, { browser });
  t.after(() => phone.close());
  await phone.page.waitForFunction(() => window.keysReady);
  await until(phone, "ran its frames", () => true);
  return phone;
}

// The page's hidden input, as the focus finds it.
const focused = (page) =>
  page.evaluate(() => {
    const input = document.activeElement;
    if (input?.tagName !== "INPUT") return null;
    const box = input.getBoundingClientRect();
    const style = getComputedStyle(input);
    return {
      value: input.value,
      attributes: ["autocapitalize", "autocorrect", "autocomplete", "enterkeyhint"].map((name) => input.getAttribute(name)),
      spellcheck: input.spellcheck,
      fontSize: parseFloat(style.fontSize),
      opacity: style.opacity,
      position: style.position,
      pointerEvents: style.pointerEvents,
      box: [box.width, box.height],
      scrolled: [scrollX, scrollY, document.scrollingElement.scrollTop],
    };
  });

// What an on-screen keyboard sends for its Backspace: a key that names nothing (229), and the input's own deletion.
async function keyboardBackspace(phone) {
  const key = { key: "Unidentified", code: "", windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229 };
  await phone.cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...key });
  await phone.page.evaluate(() => document.execCommand("delete"));
  await phone.cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
}

const count = (list, item) => list.filter((each) => each === item).length;

test("on a phone, a tap begins editing with the hidden input focused; the keyboard's text, its composing, Backspace and Enter each reach the field once", async (t) => {
  const phone = await open(t);
  await phone.tap(400, 200);
  await until(phone, "began editing", (s) => s.editing && s.textInput);
  assert.deepEqual(await focused(phone.page), {
    value: " ",
    attributes: ["off", "off", "off", "done"],
    spellcheck: false,
    fontSize: 16,
    opacity: "0",
    position: "fixed",
    pointerEvents: "none",
    box: [1, 1],
    scrolled: [0, 0, 0],
  });

  // Text as an on-screen keyboard hands it over: input events alone, with no key.
  await phone.page.keyboard.insertText("Tom");
  await until(phone, "took the text", (s) => s.text === "FennickTom");
  // A Backspace key erases one character, as the desktop's does.
  await phone.page.keyboard.press("Backspace");
  let now = await until(phone, "erased with Backspace", (s) => s.text === "FennickTo");
  assert.equal(now.typed, "Tom\b");
  assert.equal((await focused(phone.page)).value, " To", "the input erases with the field");
  // The keyboard's own Backspace; past what was typed, it erases the field's own text.
  for (let i = 0; i < 3; i++) await keyboardBackspace(phone);
  now = await until(phone, "erased with the keyboard's Backspace", (s) => s.text === "Fennic");
  assert.equal(now.typed, "Tom\b\b\b\b");
  assert.equal((await focused(phone.page)).value, " ", "the input keeps its lead for the next Backspace");

  // A word composed letter by letter shows as it is composed, and committing it adds nothing more.
  for (const text of ["z", "zo", "zoe"]) {
    await phone.cdp.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
  }
  await until(phone, "showed the composing", (s) => s.text === "Fenniczoe");
  await phone.cdp.send("Input.imeSetComposition", { text: "zoë", selectionStart: 3, selectionEnd: 3 });
  await phone.cdp.send("Input.insertText", { text: "zoë" });
  now = await until(phone, "took the composed word", (s) => s.text === "Fenniczoë");
  assert.equal((await focused(phone.page)).value, " zoë");

  await phone.page.keyboard.press("Enter");
  now = await until(phone, "ended editing", (s) => !s.editing);
  assert.deepEqual([now.text, now.ended, now.textInput, count(now.pressed, "Enter")], ["Fenniczoë", 1, false, 1]);
  assert.doesNotMatch(now.typed, /[\r\n]/);
  assert.deepEqual(
    await phone.page.evaluate(() => [document.activeElement === document.body, Module.fennickKeys.input.value]),
    [true, ""],
    "the input is blurred and emptied",
  );
});

test("on a phone, the keyboard's Enter with no key code, and its Done that takes the focus away, each end editing once", async (t) => {
  const phone = await open(t);
  await phone.tap(400, 200);
  await until(phone, "began editing", (s) => s.editing);
  await phone.page.keyboard.insertText("Al");
  const enter = { key: "Enter", code: "", windowsVirtualKeyCode: 13, text: "\r", unmodifiedText: "\r" };
  await phone.cdp.send("Input.dispatchKeyEvent", { type: "keyDown", ...enter });
  await phone.cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...enter });
  let now = await until(phone, "ended editing at Enter", (s) => !s.editing);
  assert.deepEqual([now.text, now.ended, count(now.pressed, "Enter")], ["FennickAl", 1, 1]);

  // Editing again starts from the input's lead alone; Done blurs the input while the page keeps the focus.
  await phone.tap(400, 200);
  await until(phone, "began editing again", (s) => s.editing);
  assert.equal((await focused(phone.page)).value, " ");
  await phone.page.keyboard.insertText("ex");
  await until(phone, "took the text", (s) => s.text === "FennickAlex");
  await phone.page.evaluate(() => document.activeElement.blur());
  now = await until(phone, "ended editing at Done", (s) => !s.editing);
  assert.deepEqual([now.text, now.ended, count(now.pressed, "Enter"), now.typed], ["FennickAlex", 2, 2, "Alex"]);
});

test("where the browser refuses a focus that is not inside a touch's handler, as Safari does, the next tap brings the keyboard", async (t) => {
  const phone = await open(t);
  await phone.page.evaluate(() => {
    const focus = HTMLElement.prototype.focus;
    HTMLElement.prototype.focus = function (options) {
      if (window.event?.type === "touchend" && window.event.isTrusted) focus.call(this, options);
    };
  });
  await phone.tap(400, 200);
  await until(phone, "began editing", (s) => s.editing);
  assert.equal(await focused(phone.page), null, "the frame's focus was let through");
  await phone.page.keyboard.insertText("lost");

  // The tap on the field while editing focuses the input inside its touchend.
  await phone.tap(400, 200);
  assert.equal((await focused(phone.page))?.value, " ");
  await phone.page.keyboard.insertText("Bo");
  const now = await until(phone, "took the text", (s) => s.text === "FennickBo");
  assert.deepEqual([now.typed, now.began, now.editing], ["Bo", 1, true]);

  // A further tap while the input holds the focus keeps what it holds.
  await phone.tap(400, 200);
  assert.equal((await focused(phone.page))?.value, " Bo");
  await phone.page.keyboard.insertText("b");
  await until(phone, "took more text", (s) => s.text === "FennickBob");
});

test("in a desktop browser the keys reach the game as before, editing or not, and typing arrives once", async () => {
  const desktop = await desktopPage(browser);
  const { context, page } = desktop;
  try {
    await page.goto(server.url);
    await page.waitForFunction(() => window.keysReady);

    // Not editing: keys are presses for the game's hotkeys, and nothing is typed.
    for (const key of ["KeyW", "Space", "Enter"]) await page.keyboard.press(key);
    let now = await until(desktop, "took the keys", (s) => s.pressed.length === 3);
    assert.deepEqual([now.pressed.sort(), now.typed, now.editing], [["Enter", "Space", "W"], "", false]);

    await page.mouse.click(400, 200);
    await until(desktop, "began editing", (s) => s.editing);
    assert.equal((await focused(page))?.value, " ");
    await page.keyboard.type("Zoë 2");
    now = await until(desktop, "took the typing", (s) => s.text === "FennickZoë 2");
    await page.keyboard.press("Backspace");
    now = await until(desktop, "erased", (s) => s.text === "FennickZoë ");
    assert.equal(now.typed, "Zoë 2\b");
    // A click on the page while editing leaves the focus with the input.
    await page.mouse.click(600, 100);
    await until(desktop, "took the click", (s) => s.lifted === 2);
    assert.equal((await focused(page))?.value, " Zoë ");
    await page.keyboard.press("Escape");
    now = await until(desktop, "ended editing", (s) => !s.editing);
    assert.deepEqual([now.text, now.ended], ["FennickZoë ", 1]);

    // And the hotkeys again.
    await page.keyboard.press("KeyW");
    now = await until(desktop, "took the key", (s) => s.pressed.at(-1) === "W");
    assert.equal(now.typed, "Zoë 2\b");
    desktop.check();
  } finally {
    await context.close();
  }
});
