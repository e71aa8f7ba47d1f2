#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"

namespace fennick {

/// A coarse depth picture of the walls and floors in view, by which the rooms behind them are left undrawn.
/// It samples the middle of each cell, so what shows only through a gap narrower than a cell may count as hidden.
class OcclusionBuffer {
public:
    static constexpr glm::ivec2 kSize{160, 90};

    /// Empties it, for a perspective view.
    void Begin(const Mat4& newWorldToClip, float newNearClip);
    /// Each three corners are a triangle, which hides things only from its front.
    void Add(std::span<const Vec3> corners, const Mat4& toWorld, bool mirrored);

    bool Hides(const Bounds& box) const;
    /// Whether something has been added all over a part of the view, given from -1 to 1.
    bool Covers(Rect area) const { return IsAllNearer(area, 0); }

private:
    /// x and y are in cells, and z is 1 / distance.
    void Fill(Vec3 a, Vec3 b, Vec3 c);
    bool IsAllNearer(Rect area, float nearness) const;

    Mat4 worldToClip;
    float nearClip = 0;
    /// 1 / distance, which is even across a triangle on screen; 0 where there is nothing.
    std::vector<float> cells;
};

}  // namespace fennick
