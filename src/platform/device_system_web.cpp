#include <emscripten.h>

#include "base/log.h"
#include "base/text.h"
#include "platform/device.h"

// The page's side of `Device`: the browser's Vibration API and a new tab for each link. A page cannot open the
// machine's file chooser without a control of its own, so a picture is asked for as a dropped file.
namespace fennick {
namespace {

// clang-format off
EM_JS(bool, CanVibrate, (), { return typeof navigator.vibrate === "function"; });
// A browser may refuse (no touch yet, or the user turned it off); that is no fault of the game's.
EM_JS(void, VibrateFor, (int milliseconds), {
    try { navigator.vibrate(milliseconds); } catch (error) {}
});
// "noopener" gives back no window, so whether a blocker stopped it cannot be told.
EM_JS(void, OpenTab, (const char* address), { window.open(UTF8ToString(address), "_blank", "noopener"); });
// clang-format on

}  // namespace

/// The browser's vibrator, where it has one.
class Device::Vibrator {
public:
    void Play(int milliseconds) const {
        if (canVibrate) VibrateFor(milliseconds);
    }

private:
    bool canVibrate = CanVibrate();
};

Device::Device(bool muted) : muted(muted), vibrator(muted ? nullptr : std::make_unique<Vibrator>()) {}

Device::~Device() = default;

void Device::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    if (vibrator) vibrator->Play(milliseconds);
    onVibrated.Raise(milliseconds);
}

bool Device::OpenInBrowser(const std::string& address) {
    OpenTab(address.c_str());
    return true;
}

PictureAsking Device::PickPicture(const Owner& owner,
                                  std::function<void(std::optional<std::filesystem::path>)> chosen) {
    picking = Picking{PictureAsking::Drop, owner.lifeline, std::move(chosen), ++pickNumber};
    Log::Info("Waiting for a picture to be dropped onto the page");
    return PictureAsking::Drop;
}

}  // namespace fennick
