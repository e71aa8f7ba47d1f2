#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/enum.h"

namespace fennick {

class ContentNode;

/// A set of the areas in content/settings/navigation.yaml. Content writes `all`, one name or a list.
struct NavAreas {
    std::uint16_t bits = 0;

    static constexpr NavAreas All() { return {0xffff}; }
    /// Raises an error for a name that is not an area's.
    static NavAreas Named(std::string_view name);
    static NavAreas FromContent(const ContentNode& node);
};

/// A kind of walker in content/settings/navigation.yaml, by its place there. Content writes its name.
struct NavAgentType {
    int id = 0;

    static std::optional<NavAgentType> Find(std::string_view name);
    static NavAgentType FromContent(const ContentNode& node);

    bool operator==(const NavAgentType&) const = default;
};

/// A `Partial` path ends as near as it can get to a destination that cannot be reached.
NAMED_ENUM(NavPathStatus, None, Partial, Complete);

}  // namespace fennick
