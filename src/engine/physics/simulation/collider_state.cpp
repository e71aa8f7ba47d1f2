/*
 * Brings the Bullet side of a collider up to date with its scene object. `ReadObject` makes a new
 * shape only when the old one is stale or the scale has changed, but takes the pose and the bounds
 * on every call.
 */
#include "engine/physics/simulation/collider_state.h"

namespace fennick {
namespace {

/// An object may be scaled to nothing, but a shape may not.
Vec3 AwayFromZero(Vec3 scale) {
    constexpr float kSmallest = 0.001f;
    // Components are replaced one by one: (0, -2, 1) becomes (0.001, -2, 1).
    return glm::mix(scale, Vec3(kSmallest), glm::lessThan(glm::abs(scale), Vec3(kSmallest)));
}

}  // namespace

ColliderState::ColliderState(Collider& collider) : collider(collider) {
    solid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    solid.setFlags(0);
}

bool ColliderState::ReadObject() {
    constexpr float kScaleTolerance = 0.001f;
    const SceneObject& object = collider.Object();
    const Vec3 scale = AwayFromZero(object.GetWorldScale());
    // The change is relative: going from 2 to 2.001 keeps the shape. The first call finds the
    // shape stale, so it does not divide by the unset scale.
    const bool remake = std::exchange(shapeIsStale, false) || distance(scale / shapeScale, kOne) > kScaleTolerance;
    btVector3 min, max;
    if (remake) {
        shapeScale = scale;
        shape = collider.MakeShape(scale);
        hasShape = shape != nullptr;
        // The bounds below need some shape, so a ball of radius 0 serves while `hasShape` stays
        // false.
        if (!hasShape) shape = std::make_unique<btSphereShape>(0);
        solid.setCollisionShape(shape.get());
        shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) / 2;
        coreCenter = min + half;
        coreRadius = half[half.minAxis()];
    }
    solid.setWorldTransform(
        ToBullet(object.PointToWorld(collider.GetCenter()), object.GetRotation() * collider.GetShapeRotation()));
    solid.getAabb(min, max);
    bounds = {FromBullet(min), FromBullet(max)};
    return remake;
}

}  // namespace fennick
