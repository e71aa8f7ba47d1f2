#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class WeaponPicker;

/// An area in which weapon pickups may appear.
class WeaponPickerSpawner : public Component {
public:
    static void Describe(Schema<WeaponPickerSpawner>& schema);

    int maxAmount = 10;
    /// Its pickups that lie on the map, and its attempts that found no spot.
    int spawnedAmount = 0;

    virtual bool IsWithinRange(Vec3 position) const = 0;
    /// Nothing when the navigation mesh is too far away.
    virtual std::optional<Vec3> GetRandomPosition() const = 0;

    /// Empty when the spawner is full or finds no spot.
    Ref<WeaponPicker> Spawn();
    Ref<WeaponPicker> CreateWeaponPicker();
    /// At a free spot near the position.
    Ref<WeaponPicker> CreateWeaponPicker(Vec3 position, Quat rotation);
    bool CannotSpawnMore() const { return spawnedAmount >= maxAmount; }
    void Reset() { spawnedAmount = 0; }

    /// A spot with `radius` of room round it.
    std::optional<Vec3> GetUnoccupiedRandomPosition(float radius);
    /// Steps round whatever is in the way. It tries no point and no obstacle twice, until the search is reset.
    std::optional<Vec3> GetUnoccupiedPosition(Vec3 position, float radius);
    void ResetSearchingUnoccupiedPosition();

private:
    std::set<Ref<Collider>> checkedColliders;
    std::vector<Vec3> checkedPositions;
};

}  // namespace fennick
