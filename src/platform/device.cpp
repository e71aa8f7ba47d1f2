#include "platform/device.h"

#include <SDL.h>

#include <algorithm>

#include "base/log.h"

namespace fennick {
namespace {

bool IsWebLink(std::string_view address) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    if (std::ranges::any_of(address, isBlankOrControl)) return false;
    return (address.starts_with("https://") || address.starts_with("http://")) && !address.ends_with("://");
}

}  // namespace

/// The machine's first haptic device, if it has one that can rumble.
class Device::Vibrator {
public:
    Vibrator() {
        if (started && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
        canRumble = haptic && SDL_HapticRumbleInit(haptic) == 0;
    }
    Vibrator(const Vibrator&) = delete;
    Vibrator& operator=(const Vibrator&) = delete;
    ~Vibrator() {
        if (haptic) SDL_HapticClose(haptic);
        if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(int milliseconds) const {
        if (canRumble) SDL_HapticRumblePlay(haptic, 1, milliseconds);
    }

private:
    bool started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    SDL_Haptic* haptic = nullptr;
    bool canRumble = false;
};

Device::Device(bool muted) : muted(muted), vibrator(muted ? nullptr : std::make_unique<Vibrator>()) {}

Device::~Device() = default;

bool Device::OpenLink(const std::string& address) { return Open(address, false); }

bool Device::OpenStoreLink(const std::string& address) { return Open(address, true); }

bool Device::Open(const std::string& address, bool orStore) {
    const bool isStoreLink = orStore && IsWebLink("https" + address.substr(std::min(address.size(), size_t{6}))) &&
                             address.starts_with("market://");
    if (!IsWebLink(address) && !isStoreLink) {
        Log::Warning("Refused to open \"{}\": it is not a web link", address);
        return false;
    }
    if (!muted && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Could not open {}: {}", address, SDL_GetError());
        return false;
    }
    onLinkOpened.Raise(address);
    return true;
}

void Device::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    if (vibrator) vibrator->Play(milliseconds);
    onVibrated.Raise(milliseconds);
}

}  // namespace fennick
