// A page of the platform's keys and typing alone, for tests/web/keys.test.mjs: a window on the page's canvas whose
// frames come from the browser, and one field that takes typing as the game's text fields do. A touch or click that
// lifts begins editing, typed text and Backspace change the field, and Enter or Escape ends editing. `keys_state`
// tells the test what the field holds and what the window gave.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/enum.h"
#include "platform/input_snapshot.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace fennick {
namespace {

/// What the field holds, as a name from the save would be, before anything is typed.
constexpr const char* kFirstText = "Fennick";

struct Field {
    std::string text = kFirstText;
    /// Everything typed while editing, Backspace as "\b".
    std::string typed;
    bool editing = false;
    int began = 0;
    int ended = 0;
    /// Touches and clicks that lifted, while editing or not.
    int lifted = 0;
    /// Every key that went down, while editing or not, by name.
    std::vector<std::string> pressed;
};

std::unique_ptr<Platform> platform;
Field field;
int frames = 0;
std::string state;

void EraseLastCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void Frame() {
    platform->Poll();
    ++frames;
    const InputSnapshot& input = platform->GetInput();
    field.lifted += static_cast<int>(std::ranges::count(input.GetTouches(), TouchPhase::Ended, &Touch::phase));
    for (const Key key : EnumValues<Key>()) {
        if (input.WasPressed(key)) field.pressed.push_back(ToString(key));
    }
    if (field.editing) {
        for (const char byte : input.GetTypedText()) {
            if (byte == '\b') EraseLastCharacter(field.text);
            if (static_cast<unsigned char>(byte) >= ' ') field.text += byte;
        }
        field.typed += input.GetTypedText();
        if (input.WasPressed(Key::Enter) || input.WasPressed(Key::Escape)) {
            field.editing = false;
            ++field.ended;
            platform->GetWindow().SetTextInput(false);
        }
        return;
    }
    for (const Touch& touch : input.GetTouches()) {
        if (touch.phase != TouchPhase::Ended) continue;
        field.editing = true;
        ++field.began;
        platform->GetWindow().SetTextInput(true);
        break;
    }
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* keys_state() {
    state = nlohmann::json{{"frames", frames},
                           {"text", field.text},
                           {"typed", field.typed},
                           {"editing", field.editing},
                           {"textInput", platform->GetWindow().IsTextInputOn()},
                           {"began", field.began},
                           {"ended", field.ended},
                           {"lifted", field.lifted},
                           {"pressed", field.pressed}}
                .dump();
    return state.c_str();
}

}  // namespace fennick

int main() {
    using namespace fennick;
    platform =
        std::make_unique<Platform>(PlatformOptions{.dataFolder = "/keys", .contentFolder = "/", .fixedClock = true});
    emscripten_set_main_loop([] { Frame(); }, 0, false);
}
