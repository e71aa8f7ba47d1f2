/*
 * Reads a ball's radius from content, refusing one that is not positive, and makes a Bullet sphere
 * from it and the object's scale.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/physics/simulation/bullet.h"
#include "engine/scene/schema.h"

namespace fennick {

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("radius", &SphereCollider::radius);
    schema.AfterLoad([](const SphereCollider& sphere) {
        if (sphere.radius <= 0) throw Error("a sphere's radius must be positive");
    });
}

void SphereCollider::SetRadius(float local) {
    radius = local;
    Reshape();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) {
    // A mirrored object has a negative scale: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const Vec3 size = glm::abs(scale);
    return std::make_unique<btSphereShape>(radius * std::max({size.x, size.y, size.z}));
}

CONTENT_TYPE(SphereCollider);

}  // namespace fennick
