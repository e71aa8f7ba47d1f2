#pragma once

#include "game/weapons/arms/cone_fov_weapon.h"

namespace fennick {

/// A cone weapon whose hit hurts, stuns and shoves instead of capturing. The bat and the sword differ only in how their
/// splash is turned.
class MeleeWeapon : public ConeFOVWeapon {
public:
    using ConeFOVWeapon::ConeFOVWeapon;

    /// One hit's damage, never below 0: the player's armour can soak a hit up, not turn it into healing.
    float CalculateDamage(const Ref<Character>& victim) const;
    void Execute(const Ref<Character>& victim) override;

    /// The enemies' weapons grow stronger with the level: a quarter of their strength at the first, all of it at 61.
    static float GetLevelFactor();
    /// A hit on the player shakes the phone, the harder the more of its health the hit takes.
    static void VibrateForHit(float damage);

protected:
    virtual Quat GetBloodRotation() const = 0;
};

/// A club that splashes the floor.
class BatWeapon : public MeleeWeapon {
public:
    using MeleeWeapon::MeleeWeapon;

private:
    Quat GetBloodRotation() const override;
};

/// A blade that splashes back at its holder.
class SwordWeapon : public MeleeWeapon {
public:
    using MeleeWeapon::MeleeWeapon;

private:
    Quat GetBloodRotation() const override;
};

}  // namespace fennick
