#pragma once

#include <string>
#include <variant>
#include <vector>

namespace fennick {

/// One named value of an analytics or attribution event.
struct EventParameter {
    std::string name;
    std::variant<std::string, int, double> value;

    bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

}  // namespace fennick
