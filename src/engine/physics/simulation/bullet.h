#pragma once

#include <btBulletDynamicsCommon.h>

#include "base/math.h"

// Bullet has no handedness of its own, so values pass through unchanged.
namespace fennick {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btVector3 VelocityAt(const btRigidBody& body, const btVector3& point) {
    return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
}

/// Gives something that the game moves the velocity that brought it from `before`, so that it pushes what it meets.
inline void InferVelocity(btRigidBody& body, const btTransform& before, float seconds) {
    constexpr float kTeleportSpeed = 40;
    btVector3 linear, angular;
    btTransformUtil::calculateVelocity(before, body.getWorldTransform(), seconds, linear, angular);
    const float kept = linear.length() < kTeleportSpeed ? 1 : 0;
    body.setLinearVelocity(linear * kept);
    body.setAngularVelocity(angular * kept);
}

}  // namespace fennick
