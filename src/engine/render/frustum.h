#pragma once

#include <array>

#include "base/geometry.h"

namespace fennick {

/// The six planes round what a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (size_t axis = 0; axis < 3; ++axis) {
            const Vec4 row = rows[static_cast<glm::length_t>(axis)];
            planes[2 * axis] = rows[3] + row;
            planes[2 * axis + 1] = rows[3] - row;
        }
    }

    /// It may pass a box that lies just outside a corner.
    bool Touches(const Bounds& box) const {
        if (box.IsEmpty()) return false;
        const Vec4 center(box.GetCenter(), 1);
        const Vec4 extents(box.GetExtents(), 0);
        return std::ranges::all_of(planes,
                                   [&](Vec4 plane) { return dot(plane, center) + dot(glm::abs(plane), extents) >= 0; });
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace fennick
