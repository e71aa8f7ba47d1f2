#pragma once

#include <SDL.h>

#include "platform/device.h"

namespace fennick {

/// The machine's vibrator, where it has one: the first haptic device that can rumble on the desktop, the browser's
/// Vibration API on a page. Each build's `device_system` file gives the bodies.
class Device::Vibrator {
public:
    Vibrator();
    Vibrator(const Vibrator&) = delete;
    Vibrator& operator=(const Vibrator&) = delete;
    ~Vibrator();

    void Play(int milliseconds) const;

private:
#ifdef __EMSCRIPTEN__
    bool canVibrate = false;
#else
    bool started = false;
    SDL_Haptic* haptic = nullptr;
    bool canRumble = false;
#endif
};

}  // namespace fennick
