#pragma once

#include <functional>

namespace fennick::MainLoop {

/// Calls `frame` for each frame until it returns false. On the desktop it returns after the last frame. In a browser
/// the page's animation frames call it, as often as the display shows one but never more than the clock's target
/// rate, and `Run` returns at once; `frame` and what it holds then live as long as the page.
void Run(std::function<bool()> frame);

}  // namespace fennick::MainLoop
