#pragma once

#include <functional>

namespace fennick {

/// Sets up the yardstick D on the platform's window: 300 lit draws of 40,000 triangles in all, which cover the screen.
/// The result draws one such frame and waits until it is finished. It shares no code with the game's renderer, so it
/// measures the machine. Let go of it before the platform ends.
std::function<void()> MakeDrawYardstick();

}  // namespace fennick
