#pragma once

#include <string>
#include <vector>

namespace fennick {

/// The body that a mesh leaves room for.
struct WalkerShape {
    std::string name;
    float radius = 0;
    float height = 0;
    float step = 0;
    float slopeDegrees = 0;
};

/// content/settings/navigation.yaml.
struct NavSettings {
    static const NavSettings& Current();

    /// Raises an error for a name that is not an area's.
    int GetAreaIndex(std::string_view name) const;

    std::vector<WalkerShape> agentTypes;
    std::vector<std::string> areas;
};

}  // namespace fennick
