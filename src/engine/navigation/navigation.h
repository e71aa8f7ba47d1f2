#pragma once

#include <vector>

#include "base/math.h"
#include "engine/navigation/nav_types.h"

namespace fennick {

/// A way over the mesh: its start, the corners to turn at, and its end.
struct NavPath {
    NavPathStatus status = NavPathStatus::None;
    std::vector<Vec3> corners;
};

/// Questions about where one can walk. Every point in an answer lies on the floor itself.
namespace Navigation {

/// `maxDistance` may be `kInfinity`.
std::optional<Vec3> FindNearestPoint(Vec3 point, float maxDistance, NavAreas areas = NavAreas::All());

/// Where a straight walk is stopped by the mesh's edge; nothing when the way is free. The height of `to` is ignored.
/// A walk that starts away from the mesh is stopped at once.
std::optional<Vec3> CastRay(Vec3 from, Vec3 to, NavAreas areas = NavAreas::All());

NavPath FindPath(Vec3 from, Vec3 to, NavAreas areas = NavAreas::All());

}  // namespace Navigation
}  // namespace fennick
