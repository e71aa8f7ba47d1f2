#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "base/enum.h"
#include "base/math.h"

namespace fennick {

using PixelSize = glm::ivec2;

NAMED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Cancelled);

/// A key by its place on the keyboard, so that W, A, S and D lie together in every layout. Escape is a phone's "back".
NAMED_ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit1, Digit2,
           Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Enter, Escape, Backspace, Tab, Space, Right,
           Left, Down, Up, Delete, Shift, Control);

/// The finger that the mouse's left button plays. Real fingers count up from 0, and game code takes -1 for none.
inline constexpr int kMouseFinger = 1 << 30;

/// A finger came down, moved, or left. Pixels count from the bottom-left corner, y up.
struct TouchEvent {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

/// A key went down (again and again while it repeats) or up.
struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};

/// Typed UTF-8 text.
struct TextEvent {
    std::string text;
};

struct ResizeEvent {
    PixelSize size;
};

struct FocusLostEvent {};
struct MinimiseEvent {};
struct RestoreEvent {};
struct QuitEvent {};

/// A file was dropped onto the window.
struct FileDroppedEvent {
    std::filesystem::path file;
};

/// Something that the window reports, or that a test injects in its place.
using WindowEvent = std::variant<TouchEvent, KeyEvent, TextEvent, ResizeEvent, FocusLostEvent, MinimiseEvent,
                                 RestoreEvent, QuitEvent, FileDroppedEvent>;

}  // namespace fennick
