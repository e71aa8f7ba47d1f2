#pragma once

#include "game/weapons/pickups/weapon_picker_spawner.h"

namespace fennick {

/// Spawns within a circle, more often near its middle.
class WeaponPickerCircleSpawner : public WeaponPickerSpawner {
public:
    static void Describe(Schema<WeaponPickerCircleSpawner>& schema);

    float radius = 10;

    bool IsWithinRange(Vec3 position) const override;
    std::optional<Vec3> GetRandomPosition() const override;
};

/// Spawns within a rectangle, which turns with the object.
class WeaponPickerRectangleSpawner : public WeaponPickerSpawner {
public:
    static void Describe(Schema<WeaponPickerRectangleSpawner>& schema);

    Vec3 size{10, 0, 10};

    bool IsWithinRange(Vec3 position) const override;
    std::optional<Vec3> GetRandomPosition() const override;
};

/// Spawns on its own spot, and nowhere else.
class WeaponPickerDirectSpawner : public WeaponPickerSpawner {
public:
    bool IsWithinRange(Vec3 position) const override;
    std::optional<Vec3> GetRandomPosition() const override { return GetPosition(); }

private:
    void OnCreate() override;
};

}  // namespace fennick
