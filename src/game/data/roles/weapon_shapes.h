#pragma once

#include "base/math.h"
#include "engine/scene/assets.h"

namespace fennick {

/// The fan of rays that a close-range weapon looks through.
struct ConeShape {
    static void Describe(Schema<ConeShape>& schema);

    /// Degrees from edge to edge.
    float fov = 75;
    float viewDistance = 7;
    int rayCount = 50;
    /// How much of its holder's growth the reach gains.
    float attackRangeScale = 1;
};

/// The ground that an area attack covers.
struct RectangleShape {
    static void Describe(Schema<RectangleShape>& schema);

    /// Width and depth.
    Vec2 size{0};
    Vec2 attackRectRangeScale{1};
};

}  // namespace fennick
