#include "platform/event_translator.h"

#include <SDL.h>

#include <string>
#include <string_view>

namespace fennick {
namespace {

Key Offset(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

Key ToKey(SDL_Scancode code) {
    // `Key` lists these two runs in the order of the USB keyboard standard, as SDL does.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_SPACE) return Offset(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_RIGHT && code <= SDL_SCANCODE_UP) return Offset(Key::Right, code - SDL_SCANCODE_RIGHT);
    switch (code) {
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        default: return Key::None;
    }
}

std::optional<WindowEvent> FromWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return MinimiseEvent{};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return RestoreEvent{};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusLostEvent{};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<WindowEvent> EventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN: return FromFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return FromFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return FromFinger(event.tfinger, TouchPhase::Ended);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return FromMouse(event.button.x, event.button.y,
                             event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended);
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
            return FromMouse(event.motion.x, event.motion.y, TouchPhase::Moved);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = ToKey(event.key.keysym.scancode);
            if (key == Key::None) return std::nullopt;
            return KeyEvent{key, event.type == SDL_KEYDOWN};
        }
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_WINDOWEVENT: return FromWindow(event.window);
        case SDL_QUIT: return QuitEvent{};
        case SDL_DROPFILE: {
            const std::string_view name(event.drop.file);
            FileDroppedEvent dropped{std::filesystem::path(std::u8string(name.begin(), name.end()))};
            SDL_free(event.drop.file);
            return dropped;
        }
        case SDL_DROPTEXT: SDL_free(event.drop.file); return std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> EventTranslator::FromFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;

    const auto [entry, isNew] = fingers.try_emplace({event.touchId, event.fingerId}, nextFinger);
    if (isNew) ++nextFinger;
    const TouchEvent touch{entry->second, phase, ToPixels({event.x, event.y})};
    if (phase == TouchPhase::Ended) fingers.erase(entry);
    return touch;
}

TouchEvent EventTranslator::FromMouse(int x, int y, TouchPhase phase) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    return {kMouseFinger, phase, ToPixels((Vec2(x, y) + 0.5f) / Vec2(points))};
}

Vec2 EventTranslator::ToPixels(Vec2 fraction) const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(size);
}

}  // namespace fennick
