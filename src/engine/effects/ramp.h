#pragma once

#include <vector>

namespace fennick {

class ContentNode;

/// A number that changes from 0 to 1 through evenly spaced values. Content writes one number or a list.
struct Ramp {
    static Ramp FromContent(const ContentNode& node);

    float At(float t) const;

    std::vector<float> values{1};
};

}  // namespace fennick
