#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/ref.h"

namespace fennick {

/// How the player is asked for a picture.
enum class PictureAsking {
    /// The machine's own file dialog is open.
    Dialog,
    /// No dialog can open, so the next file dropped onto the window is the answer.
    Drop,
};

/// The phone's browser, vibrator and picture gallery.
class Device {
public:
    /// A muted device raises its events and does nothing more.
    explicit Device(bool muted);
    ~Device();

    /// Opens an http or https address in the browser. Anything else is logged and refused.
    bool OpenLink(const std::string& address);
    /// The same, and also a link of the phone's store ("market://...").
    bool OpenStoreLink(const std::string& address);
    /// Does nothing on a machine that cannot vibrate.
    void Vibrate(int milliseconds);

    /// Asks the player for a picture file. `chosen` gets it on a later frame, or nothing when the dialog is cancelled;
    /// it is dropped with its owner, or when it is asked again before it answers. A muted device opens no dialog.
    PictureAsking PickPicture(const Owner& owner, std::function<void(std::optional<std::filesystem::path>)> chosen);
    /// A picture is being asked for and has not been given.
    bool IsPickingPicture() const { return picking.has_value(); }
    /// For the platform: a file dropped onto the window, which answers a pick waiting for one.
    void OnFileDropped(const std::filesystem::path& file);

    Event<std::string> onLinkOpened;
    /// With the milliseconds.
    Event<int> onVibrated;

private:
    class Vibrator;

    bool Open(const std::string& address, bool orStore);
    /// Opens a checked address in the machine's browser; false, logged, when it cannot.
    static bool OpenInBrowser(const std::string& address);

    struct Picking {
        PictureAsking asking;
        Lifeline owner;
        std::function<void(std::optional<std::filesystem::path>)> chosen;
        /// Tells answers of an earlier dialog apart.
        int number = 0;
    };

    bool muted;
    std::unique_ptr<Vibrator> vibrator;
    std::optional<Picking> picking;
    int pickNumber = 0;
};

}  // namespace fennick
