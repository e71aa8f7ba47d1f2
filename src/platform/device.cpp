#include "platform/device.h"

#include <algorithm>
#include <string>

#include "base/log.h"
#include "base/text.h"
#include "platform/vibrator.h"

namespace fennick {
namespace {

bool IsWebLink(std::string_view address) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    if (std::ranges::any_of(address, isBlankOrControl)) return false;
    return (address.starts_with("https://") || address.starts_with("http://")) && !address.ends_with("://");
}

}  // namespace

Device::Device(bool muted) : muted(muted), vibrator(muted ? nullptr : std::make_unique<Vibrator>()) {}

Device::~Device() = default;

void Device::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    if (vibrator) vibrator->Play(milliseconds);
    onVibrated.Raise(milliseconds);
}

bool Device::OpenLink(const std::string& address) { return Open(address, false); }

bool Device::OpenStoreLink(const std::string& address) { return Open(address, true); }

bool Device::Open(const std::string& address, bool orStore) {
    const bool isStoreLink = orStore && IsWebLink("https" + address.substr(std::min(address.size(), size_t{6}))) &&
                             address.starts_with("market://");
    if (!IsWebLink(address) && !isStoreLink) {
        Log::Warning("Refused to open \"{}\": it is not a web link", ForLog(address));
        return false;
    }
    if (!muted && !OpenInBrowser(address)) return false;
    onLinkOpened.Raise(address);
    return true;
}

void Device::OnFileDropped(const std::filesystem::path& file) {
    if (!picking || !picking->owner.IsAlive()) {
        picking.reset();
        return;
    }
    // A drop answers a dialog too: the file is the same, however it came.
    const auto callback = std::move(picking->chosen);
    picking.reset();
    callback(file);
}

}  // namespace fennick
