#pragma once

#include <string>

#include "base/event.h"

namespace fennick {

/// The phone's browser and vibrator.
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

    Event<std::string> onLinkOpened;
    /// With the milliseconds.
    Event<int> onVibrated;

private:
    class Vibrator;

    bool Open(const std::string& address, bool orStore);

    bool muted;
    std::unique_ptr<Vibrator> vibrator;
};

}  // namespace fennick
