#pragma once

#include "engine/scene/sequence.h"
#include "game/weapons/arms/projectile_weapon.h"

namespace fennick {

/// Lobs a tumbling projectile on an arc at the first person its rays meet, or else at the first prop. It collects
/// people only, whoever's side they are on, and may break any breakable prop.
class ThrowWeapon : public ProjectileWeapon {
public:
    /// Raises an error unless the holder's role throws.
    explicit ThrowWeapon(const Ref<Character>& character);

    static constexpr float kFlightSeconds = 0.75f;
    static constexpr float kArcHeight = 2;

    void OnAttackFrame() override;
    void KillDetectedCharactersAndBreakble();
    /// Throws one projectile at `victimPosition`.
    void Execute(Vec3 victimPosition);
    /// The arc's flight. It ends with the projectile.
    static Sequence ThrowedTweenCoroutine(Ref<SceneObject> projectile, Vec3 target, float duration);

protected:
    float GetRayHeight() const override { return 3; }
    bool IsTargetFor(const Ref<Character>& target) const override;
    bool BreaksAnyProp() const override { return true; }
};

}  // namespace fennick
