/*
 * Reads a ramp from one number or a list, and interpolates between its values.
 */
#include "engine/effects/ramp.h"

#include "engine/scene/values.h"

namespace fennick {

Ramp Ramp::FromContent(const ContentNode& node) {
    if (node.IsText()) return {{node.AsFloat()}};
    if (node.AsList().empty()) node.Fail("expected at least one number");
    return {ReadValue<std::vector<float>>(node)};
}

float Ramp::At(float t) const {
    // For values 1, 1, 0 and t = 0.75 the position is 1.5, halfway from 1 to 0: 0.5.
    const float position = Clamp01(t) * static_cast<float>(values.size() - 1);
    const size_t index = FloorToInt(position);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], position - static_cast<float>(index));
}

}  // namespace fennick
