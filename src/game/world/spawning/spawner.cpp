/*
 * Draws random candidates in a square around the map's centre, moves each to nearby walkable
 * ground and prefers those at least 14 units from the points already taken. The list under
 * construction is passed along for each new point, so new points keep clear of one another as well
 * as of the fixed ones.
 */
#include "game/world/spawning/spawner.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/navigation/navigation.h"
#include "game/shell/level/level_manager.h"

namespace fennick {

namespace Spawner {

std::vector<Vec3> GetRandomSpawnPosition(int count, const std::vector<Vec3>& fixPoses) {
    std::vector<Vec3> positions = fixPoses;
    // With 2 fixed points and a count of 5, three more are sought. If there are already enough
    // fixed points, they all come back unchanged.
    for (int i = static_cast<int>(fixPoses.size()); i < count; ++i) {
        if (const std::optional<Vec3> position = GetRandomOnMap(positions)) positions.push_back(*position);
    }
    return positions;
}

std::optional<Vec3> GetRandomOnMap(const std::vector<Vec3>& positions) {
    constexpr int kMostCandidates = 101;
    constexpr float kGroundSearchDistance = 5;
    const Ref<LevelManager> level = LevelManager::Instance;
    const float half = level->mapSize / 2;

    std::optional<Vec3> lastGround;
    for (int i = 0; i < kMostCandidates; ++i) {
        const Vec3 candidate = level->mapCenter + Vec3{Random::Range(-half, half), 0, Random::Range(-half, half)};
        std::optional<Vec3> ground = Navigation::FindNearestPoint(candidate, kGroundSearchDistance);
        if (!ground) continue;
        if (!CheckClustering(candidate, positions)) return ground;
        // The fallback for a crowded map: after 101 tries a crowded point is still returned, and
        // the result is empty only if no try found ground.
        lastGround = ground;
    }
    Log::Error("Cannot find position!");
    return lastGround;
}

bool CheckClustering(Vec3 point, const std::vector<Vec3>& positions) {
    constexpr float kSpacing = 14;
    return std::ranges::any_of(positions,
                               [&](Vec3 taken) { return DistanceSquared(taken, point) < kSpacing * kSpacing; });
}

}  // namespace Spawner

}  // namespace fennick
