/*
 * Opens the projectile template and the muzzle effect to the content data, on top of the base
 * model's fields.
 */
#include "game/weapons/models/bow_weapon_user.h"

#include "engine/effects/particle_effect.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(BowWeaponUser);

void BowWeaponUser::Describe(Schema<BowWeaponUser>& schema) {
    schema.Extends<WeaponUser>();
    schema.Field("arrow", &BowWeaponUser::arrow);
    schema.Field("Muzzle", &BowWeaponUser::Muzzle);
}

}  // namespace fennick
