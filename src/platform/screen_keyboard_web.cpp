#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/screen_keyboard.h"

// The page's side of the on-screen keyboard. A phone's browser shows its keyboard for a focused text field, and the
// canvas is none, so while text input is on a hidden <input> of the page holds the focus. What is typed into it comes
// to the window as SDL's own events, in the order typed among the others: text as SDL_TEXTINPUT, an erased character
// as a press of Backspace, and the keyboard's Enter (or its "Done") as a press of Enter, as the desktop's keys give.
namespace fennick::ScreenKeyboard {
namespace {

// clang-format off
// The input is made the first time it is asked for. Its value always begins with one space, its lead, which is not
// the game's: a keyboard sends a Backspace only when there is something before the caret to erase, and the game's
// field may hold text (a name from the save) that the input never saw. Each change of the value is handed on as the
// characters erased from the end of what was there and the text added after them; erasing the lead erases one of
// the game's own, and the lead is put back. So a keyboard's composing, its corrections and a paste reach the game
// as they happen, and the game's field always ends as the input's value does.
//
// Keys still reach SDL's own handlers on the window, which turn Enter and Escape into key presses as on the desktop,
// but no text: the key press is stopped at the input, whose value is the one source of typed text. So is Backspace,
// which SDL would keep from the input, so that the input's value and the game's field erase together; and so are
// the keys that a keyboard's composing takes ("Unidentified" or "Process", key code 229), of which SDL would make a
// key of the place that they name.
//
// A browser may refuse to show the keyboard for a focus that comes from the game's frame rather than from a touch:
// then a touch while editing focuses the input again inside its own handler, which brings it up.
EM_JS_DEPS(fennick_screen_keyboard, "$lengthBytesUTF8,$stringToUTF8");
EM_JS(void, ShowInput, (bool shown), {
    let keys = Module.fennickKeys;
    if (!keys) {
        if (!shown) return;
        const lead = " ";
        const input = document.createElement("input");
        input.type = "text";
        const attributes = { autocomplete: "off", autocorrect: "off", autocapitalize: "off", spellcheck: "false",
                             enterkeyhint: "done", "aria-label": "Typing for the game" };
        for (const [name, value] of Object.entries(attributes)) input.setAttribute(name, value);
        // It shows nothing and takes no room: the game draws the text and its caret. A phone's browser zooms the page
        // to a focused field whose text is smaller than 16 px.
        input.style.cssText = "position: fixed; left: 0; top: 0; width: 1px; height: 1px; margin: 0; padding: 0;" +
            " border: 0; outline: none; opacity: 0; color: transparent; background: transparent;" +
            " caret-color: transparent; font-size: 16px; pointer-events: none; z-index: -1;" +
            " user-select: text; -webkit-user-select: text;";
        document.body.appendChild(input);
        keys = Module.fennickKeys = { input, lead, on: false, sent: "", typed: "" };

        const toEnd = () => {
            const end = input.value.length;
            input.setSelectionRange(end, end);
        };
        keys.focus = () => {
            input.focus({ preventScroll: true });
            toEnd();
        };
        input.addEventListener("input", () => {
            if (!keys.on) return;
            const now = input.value;
            const lost = !now.startsWith(lead);
            const before = Array.from(keys.sent.slice(lead.length));
            const after = Array.from(lost ? now : now.slice(lead.length));
            let same = 0;
            while (!lost && same < before.length && same < after.length && before[same] === after[same]) ++same;
            const erased = before.length - same + (lost ? 1 : 0);
            keys.typed = after.slice(same).join("");
            if (erased > 0 || keys.typed) _fennick_keys_typed(erased, lengthBytesUTF8(keys.typed));
            keys.typed = "";
            if (lost) {
                input.value = lead + now;
                toEnd();
            }
            keys.sent = input.value;
        });
        // A key that the input's own editing takes stays with it, and its change reaches the game as any other.
        const owns = (event) => event.isComposing || event.keyCode === 229 || event.key === "Backspace";
        input.addEventListener("keydown", (event) => {
            if (owns(event)) return event.stopPropagation();
            // The caret stays at the end, where the game's field takes text. SDL keeps the arrows to itself already.
            const moves = ["Home", "End", "PageUp", "PageDown"].includes(event.key) ||
                ((event.metaKey || event.altKey) && event.key.startsWith("Arrow"));
            if (moves) event.preventDefault();
            // An Enter that names no place on a keyboard is one that SDL leaves out.
            if (event.key === "Enter" && event.code !== "Enter" && event.code !== "NumpadEnter") _fennick_keys_enter();
        });
        input.addEventListener("keyup", (event) => {
            if (owns(event)) event.stopPropagation();
        });
        input.addEventListener("keypress", (event) => event.stopPropagation());
        // The focus left the input and stays away while the page keeps it: the keyboard was put away with its own
        // "Done", as Safari's bar above the keyboard does. That ends editing as Enter does. Leaving the page (another
        // app or window) leaves it alone, and the browser gives the input the focus back on return.
        input.addEventListener("blur", () => setTimeout(() => {
            const away = document.activeElement !== input && document.hasFocus() && !document.hidden;
            if (keys.on && away) _fennick_keys_enter();
        }));

        // A touch or click while editing, inside its own handler. A focused input whose keyboard does not show (the
        // page's visual viewport is no shorter than its window) is blurred and focused again, which brings it up.
        const keyboardShows = () => window.visualViewport && window.visualViewport.height < 0.85 * window.innerHeight;
        const refocus = (event) => {
            if (!keys.on) return;
            if (document.activeElement === input) {
                if (event.type !== "touchend" || keyboardShows()) return;
                input.blur();
            }
            keys.focus();
        };
        document.addEventListener("touchend", refocus, { capture: true, passive: true });
        document.addEventListener("mouseup", refocus, { capture: true, passive: true });
        // A click on the canvas would take the focus from the input.
        document.addEventListener("mousedown", (event) => {
            if (keys.on && event.target !== input) event.preventDefault();
        }, { capture: true });
    }
    keys.on = shown;
    if (shown) {
        keys.input.value = keys.lead;
        keys.sent = keys.lead;
        keys.focus();
    } else {
        keys.input.blur();
        keys.input.value = "";
        keys.sent = "";
    }
});

EM_JS(void, TakeTyped, (char* text, int size), { stringToUTF8(Module.fennickKeys.typed, text, size); });
// clang-format on

void Press(SDL_Scancode code) {
    for (const bool down : {true, false}) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = code;
        event.key.keysym.sym = SDL_GetKeyFromScancode(code);
        SDL_PushEvent(&event);
    }
}

void Type(std::string_view text) {
    // An SDL_TEXTINPUT holds a little text, so a long one goes in several, each cut between characters.
    constexpr size_t kMostBytes = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    while (!text.empty()) {
        const size_t most = std::min(text.size(), kMostBytes);
        size_t size = most;
        while (size > 0 && size < text.size() && continues(text[size])) --size;
        if (size == 0) size = most;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        text.copy(event.text.text, size);
        SDL_PushEvent(&event);
        text.remove_prefix(size);
    }
}

}  // namespace

void SetShown(bool shown) { ShowInput(shown); }

}  // namespace fennick::ScreenKeyboard

/// From the page: `erased` characters went from the end of the input's text, and then `bytes` of UTF-8 were added,
/// which `TakeTyped` copies.
extern "C" EMSCRIPTEN_KEEPALIVE void fennick_keys_typed(int erased, int bytes) {
    using namespace fennick::ScreenKeyboard;
    std::string typed(static_cast<size_t>(bytes), '\0');
    TakeTyped(typed.data(), bytes + 1);
    for (int i = 0; i < erased; ++i) Press(SDL_SCANCODE_BACKSPACE);
    Type(typed);
}

/// From the page: the keyboard's Enter, or its "Done".
extern "C" EMSCRIPTEN_KEEPALIVE void fennick_keys_enter() { fennick::ScreenKeyboard::Press(SDL_SCANCODE_RETURN); }
