/*
 * Places pickups at free spots inside an area whose shape the derived classes define, and limits
 * how many it holds. Spawn takes a random position and hands it to a recursive search that steps
 * round obstacles until a sphere of the pickup's radius fits. The search remembers what it has
 * tried in two members, so they must be cleared before each new search but not during one.
 */
#include "game/weapons/pickups/weapon_picker_spawner.h"

#include <array>

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/utilities/logger.h"
#include "game/shell/utilities/vector_ulti.h"
#include "game/weapons/pickups/weapon_picker.h"

namespace fennick {

CONTENT_TYPE(WeaponPickerSpawner);

void WeaponPickerSpawner::Describe(Schema<WeaponPickerSpawner>& schema) {
    schema.Field("maxAmount", &WeaponPickerSpawner::maxAmount);
}

Ref<WeaponPicker> WeaponPickerSpawner::Spawn() {
    if (CannotSpawnMore()) return nullptr;
    // Counted before the attempt, and kept when it fails. With a maxAmount of 10, seven pickups
    // and three failed attempts make the spawner full, so an area without free spots stops being
    // chosen.
    ++spawnedAmount;
    const Ref<WeaponPicker> picker = CreateWeaponPicker();
    if (!picker) return nullptr;
    const auto makeRoom = [this] { --spawnedAmount; };
    picker->OnPickedUp.Add(this, makeRoom);
    picker->OnRemoved.Add(this, makeRoom);
    return picker;
}

Ref<WeaponPicker> WeaponPickerSpawner::CreateWeaponPicker() {
    const std::optional<Vec3> position = GetRandomPosition();
    return position ? CreateWeaponPicker(*position, kNoRotation) : nullptr;
}

Ref<WeaponPicker> WeaponPickerSpawner::CreateWeaponPicker(Vec3 position, Quat rotation) {
    ResetSearchingUnoccupiedPosition();
    const std::optional<Vec3> spot = GetUnoccupiedPosition(position, PrefabStorage::Instance->weaponPicker->radius);
    if (spot) return WeaponPicker::Create(*spot, rotation);
    Logger::Log("Cannot spawn at position " + VectorUlti::ToText(position));
    return nullptr;
}

std::optional<Vec3> WeaponPickerSpawner::GetUnoccupiedRandomPosition(float radius) {
    const std::optional<Vec3> position = GetRandomPosition();
    ResetSearchingUnoccupiedPosition();
    return position ? GetUnoccupiedPosition(*position, radius) : std::nullopt;
}

std::optional<Vec3> WeaponPickerSpawner::GetUnoccupiedPosition(Vec3 position, float radius) {
    static constexpr Vec3 kNeighbours[] = {{-1, 0, -1}, {1, 0, 1},  {1, 0, 0},  {0, 0, 1},
                                           {-1, 0, 0},  {0, 0, -1}, {-1, 0, 1}, {1, 0, -1}};
    constexpr float kStepInDiagonals = 1.2f;
    constexpr float kFloorSearchDistance = 1;

    std::array<Ref<Collider>, 3> obstacles;
    const LayerMask layers = LayerMask::Of({"Enemy", "Furnitures", "Player", "Collectibles"});
    const int count = Physics::OverlapSphere(position, radius, obstacles, {layers});
    if (count == 0) return position;

    for (const Ref<Collider>& obstacle : std::span(obstacles).first(count)) {
        // An obstacle is stepped round once per search. This bounds the recursion, as each adds at
        // most eight candidates.
        if (!checkedColliders.insert(obstacle).second) continue;
        // The step grows with the obstacle: bounds of 3 by 0 by 4 have a diagonal of 5, so the
        // step is 6, along one axis or along both.
        const float step = kStepInDiagonals * length(obstacle->GetBounds().GetSize());
        for (const Vec3& direction : kNeighbours) {
            const Vec3 candidate = position + step * direction;
            if (std::ranges::count(checkedPositions, candidate) > 0) continue;
            checkedPositions.push_back(candidate);
            // The mesh only confirms that there is floor nearby. The candidate itself is used, not
            // the nearest point, so it keeps the height of the starting position.
            if (!IsWithinRange(candidate) || !Navigation::FindNearestPoint(candidate, kFloorSearchDistance)) continue;
            if (std::optional<Vec3> spot = GetUnoccupiedPosition(candidate, radius)) return spot;
        }
    }
    return std::nullopt;
}

void WeaponPickerSpawner::ResetSearchingUnoccupiedPosition() {
    checkedPositions.clear();
    checkedColliders.clear();
}

}  // namespace fennick
