#pragma once

#include <optional>
#include <vector>

#include "base/math.h"

namespace fennick {

/// Scatters points over the walkable part of the level, well apart from each other.
namespace Spawner {

/// `count` points, starting with the fixed ones. A point for which no ground is found is left out.
std::vector<Vec3> GetRandomSpawnPosition(int count, const std::vector<Vec3>& fixPoses = {});
/// One point that keeps clear of `positions`, if the map allows.
std::optional<Vec3> GetRandomOnMap(const std::vector<Vec3>& positions = {});
/// Whether the point is too close to one of `positions`.
bool CheckClustering(Vec3 point, const std::vector<Vec3>& positions);

}  // namespace Spawner

}  // namespace fennick
