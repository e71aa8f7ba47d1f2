#pragma once

#include <filesystem>
#include <functional>

#include "base/date_time.h"
#include "base/ref.h"

namespace fennick {

class Platform;

/// What the stand-ins share: a way to answer later, the network's state, the clock and the data folder.
class StandIn : public Tracked {
public:
    explicit StandIn(Platform& platform) : platform(platform) {}

protected:
    /// Runs at the start of the next frame.
    void Later(const Owner& owner, std::function<void()> answer) const;
    bool IsOnline() const;
    DateTime GetUtcNow() const;
    std::filesystem::path InDataFolder(std::string_view name) const;
    /// A random identifier that is made on first use and kept in this file of the data folder.
    std::string GetLastingId(std::string_view fileName);

    Platform& platform;

private:
    std::string lastingId;
};

}  // namespace fennick
