#pragma once

#include "game/weapons/arms/ranged_weapon.h"

namespace fennick {

class BulletCollisionHandler;
class ZombieRangeData;

/// What the thrower and the spitter share: a bundle of rays from a fixed height, an attack whenever it meets
/// something, and a projectile of the model's that bursts where it lands.
class ProjectileWeapon : public RangedWeapon {
public:
    explicit ProjectileWeapon(const Ref<Character>& character) : RangedWeapon(character) {}

    void OnUpdate() override;
    void Draw() override;
    /// Starts the holder's attack.
    void Fire();

    const ZombieRangeData& GetData() const { return *data; }

protected:
    void Init() override;
    Vec2 GetReach() const override;
    /// The world height that a bot's rays start at.
    virtual float GetRayHeight() const = 0;
    /// A new projectile two units ahead of the eye, five times its size, facing `target` and carrying the blast.
    Ref<BulletCollisionHandler> Launch(Vec3 target) const;

    Ref<ZombieRangeData> data;
};

}  // namespace fennick
