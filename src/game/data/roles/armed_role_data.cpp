/*
 * Registers the armed roles and tells the schema their fields. Each description first takes in
 * those of its bases, so a gun ends up with the common role fields, the cool-down, the ranged
 * fields and its own three.
 */
#include "game/data/roles/armed_role_data.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(ConeFOVData);
CONTENT_TYPE(RectangleFOVData);
CONTENT_TYPE(GunData);
// Adds no fields to `RangedRoleData`, and so has no description of its own.
CONTENT_TYPE(ZombieRangeData);

void ArmedRoleData::Describe(Schema<ArmedRoleData>& schema) {
    schema.Extends<RoleData>();
    schema.Field("coolDownInterval", &ArmedRoleData::coolDownInterval);
}

void ConeFOVData::Describe(Schema<ConeFOVData>& schema) {
    schema.Extends<ArmedRoleData>();
    // The shape is a second base outside the role chain; without this line its angle, distance and
    // ray count would go undescribed.
    schema.Extends<ConeShape>();
    schema.Field("damage", &ConeFOVData::damage);
}

void RectangleFOVData::Describe(Schema<RectangleFOVData>& schema) {
    schema.Extends<ArmedRoleData>();
    schema.Extends<RectangleShape>();
}

void RangedRoleData::Describe(Schema<RangedRoleData>& schema) {
    schema.Extends<ArmedRoleData>();
    schema.Field("range", &RangedRoleData::range);
    schema.Field("loadBulletSpeed", &RangedRoleData::loadBulletSpeed);
    schema.Field("damage", &RangedRoleData::damage);
}

void GunData::Describe(Schema<GunData>& schema) {
    schema.Extends<RangedRoleData>();
    schema.Field("magazine", &GunData::magazine);
    schema.Field("accuracy", &GunData::accuracy);
    schema.Field("fireWithScope", &GunData::fireWithScope);
}

}  // namespace fennick
