/*
 * Describes the cone and the rectangle in one place, so the role and weapon assets that extend
 * them share the same fields.
 */
#include "game/data/roles/weapon_shapes.h"

#include "engine/scene/schema.h"

namespace fennick {

void ConeShape::Describe(Schema<ConeShape>& schema) {
    // A member added to the struct needs a line here as well, or the schema does not know of it.
    schema.Field("fov", &ConeShape::fov);
    schema.Field("viewDistance", &ConeShape::viewDistance);
    schema.Field("rayCount", &ConeShape::rayCount);
    schema.Field("attackRangeScale", &ConeShape::attackRangeScale);
}

void RectangleShape::Describe(Schema<RectangleShape>& schema) {
    schema.Field("size", &RectangleShape::size);
    schema.Field("attackRectRangeScale", &RectangleShape::attackRectRangeScale);
}

}  // namespace fennick
