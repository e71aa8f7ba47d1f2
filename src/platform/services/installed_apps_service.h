#pragma once

#include <string>

namespace fennick {

/// The device's package manager.
class InstalledAppsService {
public:
    virtual ~InstalledAppsService() = default;

    /// Whether that app is there to be launched. Raises an `Error` when the device will not say.
    virtual bool IsInstalled(const std::string& packageId) const = 0;
};

}  // namespace fennick
