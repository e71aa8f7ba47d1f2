#pragma once

#include <array>

#include "base/color.h"

/// Shows boxes in the world for a frame, while a physics query is being debugged.
namespace fennick::ExtDebug {

struct Box {
    /// Bits 0, 1 and 2 of an index choose the positive side in x, y and z.
    std::array<Vec3, 8> GetCorners() const;

    Vec3 origin;
    Vec3 halfExtents;
    Quat orientation = kNoRotation;
};

void DrawBox(const Box& box, Color color);
/// The box at the start and at the end of a cast, joined at the corners. For a cast that hit, give the hit's distance.
void DrawBoxCastBox(const Box& start, Vec3 direction, float distance, Color color);

}  // namespace fennick::ExtDebug
