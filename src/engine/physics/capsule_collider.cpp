/*
 * Builds a capsule along any axis from a radius and a tip-to-tip height, both in the object's
 * space. Bullet's capsule stands along y, so the axis is expressed as a rotation of the shape, and
 * the scale is measured along the rotated directions.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/physics/simulation/bullet.h"
#include "engine/scene/schema.h"

namespace fennick {

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("radius", &CapsuleCollider::radius);
    schema.Field("height", &CapsuleCollider::height);
    schema.Field("axis", &CapsuleCollider::axis);
    schema.AfterLoad([](const CapsuleCollider& capsule) {
        if (capsule.radius <= 0 || capsule.axis == kZero) throw Error("a capsule needs a positive radius and an axis");
    });
}

void CapsuleCollider::SetRadius(float local) {
    radius = local;
    Reshape();
}

void CapsuleCollider::SetHeight(float local) {
    height = local;
    Reshape();
}

void CapsuleCollider::SetAxis(Vec3 local) {
    axis = local;
    Reshape();
}

Quat CapsuleCollider::GetShapeRotation() const { return axis == kUp ? kNoRotation : FromToRotation(kUp, axis); }

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) {
    // Tells how much the scale lengthens a unit step along one of the capsule's own directions.
    const auto stretch = [&](Vec3 direction) { return length(GetShapeRotation() * direction * scale); };
    const float girth = radius * std::max(stretch(kRight), stretch(kForward));
    // Bullet wants the height without the round ends. Radius 0.5, height 2 and scale (1, 3, 1)
    // give 6 - 2 * 0.5 = 5 for an upright capsule. If the ends take up all the height, a sphere is
    // left.
    return std::make_unique<btCapsuleShape>(girth, std::max(height * stretch(kUp) - 2 * girth, 0.f));
}

CONTENT_TYPE(CapsuleCollider);

}  // namespace fennick
