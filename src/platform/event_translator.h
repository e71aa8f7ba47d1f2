#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/window_event.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_Window;

namespace fennick {

/// Turns SDL's events into ours: the mouse into a finger, and every position into pixels with y up.
class EventTranslator {
public:
    explicit EventTranslator(SDL_Window* window) : window(window) {}

    std::optional<WindowEvent> Translate(const SDL_Event& event);

private:
    std::optional<WindowEvent> FromFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);
    TouchEvent FromMouse(int x, int y, TouchPhase phase) const;
    /// From fractions of the window, counted from its top-left corner.
    Vec2 ToPixels(Vec2 fraction) const;

    SDL_Window* window;
    /// Our number for each finger that is down, by SDL's device and finger.
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers;
    int nextFinger = 0;
};

}  // namespace fennick
