#pragma once

#include "game/weapons/models/weapon_user.h"

namespace fennick {

class ParticleEffect;

/// The model of a weapon that shoots or throws.
class BowWeaponUser : public WeaponUser {
public:
    static void Describe(Schema<BowWeaponUser>& schema);

    /// The projectile's template.
    Ref<SceneObject> arrow;
    Ref<ParticleEffect> Muzzle;
};

}  // namespace fennick
