#pragma once

namespace fennick {

/// The state of the device's network.
class ReachabilityService {
public:
    virtual ~ReachabilityService() = default;

    /// Whether any network can be reached.
    virtual bool IsOnline() const = 0;
};

}  // namespace fennick
