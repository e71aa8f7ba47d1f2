#pragma once

#include "game/weapons/arms/projectile_weapon.h"

namespace fennick {

/// Spits a projectile straight along its aim to the end of its range, where it bursts a moment later unless it has
/// touched something first. Any enemy or fair prop in its rays sets it off; the shot does not seek them.
class ZombieRangeWeapon : public ProjectileWeapon {
public:
    /// Raises an error unless the holder's role spits.
    explicit ZombieRangeWeapon(const Ref<Character>& character);

    static constexpr float kProjectileSpeed = 70;
    static constexpr float kBurstRealSeconds = 0.2f;

    void OnAttackFrame() override;
    void Shoot();

protected:
    float GetRayHeight() const override { return 2; }
    bool IsTargetFor(const Ref<Character>& target) const override;
};

}  // namespace fennick
