/*
 * Registers the weapon shapes that are assets in their own right, and the table that leads from a
 * weapon's kind to its model and cone. The shape assets take their fields from the shared shape
 * structs and add none.
 */
#include "game/data/roles/weapon_data.h"

#include "engine/scene/schema.h"
#include "game/weapons/models/weapon_user.h"

namespace fennick {

CONTENT_TYPE(ConeFOVWeaponData);
CONTENT_TYPE(RectangleFOVWeaponData);
CONTENT_TYPE(WeaponPrefabData);

void ConeFOVWeaponData::Describe(Schema<ConeFOVWeaponData>& schema) { schema.Extends<ConeShape>(); }

void RectangleFOVWeaponData::Describe(Schema<RectangleFOVWeaponData>& schema) { schema.Extends<RectangleShape>(); }

void WeaponPrefabData::Describe(Schema<WeaponPrefabData>& schema) {
    schema.Field("WeaponUsers", &WeaponPrefabData::WeaponUsers);
    // A map apart from the models, so a kind can have a model without a cone.
    schema.Field("coneFOVWeaponIndexes", &WeaponPrefabData::coneFOVWeaponIndexes);
}

}  // namespace fennick
