/*
 * Keeps a Bullet body and a scene object in step, and works out how the body resists being pushed.
 * The Bullet body stands at the centre of mass while `position` and `rotation` are the object's,
 * so each passage between them adds or takes off the turned `centerOfMass`. For a dynamic body,
 * `Accelerate` applies drag and gravity, `Move` integrates the result into the stored pose, and
 * `WriteObject` hands that to the object. A tracked kinematic body goes the other way, from object
 * to Bullet.
 */
#include "engine/physics/simulation/body_state.h"

#include "engine/physics/simulation/collider_state.h"

namespace fennick {
namespace {

/// A collider's share of a body, in the body's axes.
struct Lump {
    float volume;
    Vec3 center;
    /// For a unit of mass, about its own centre.
    Vec3 inertia;
};

Lump LumpOf(const ColliderState& collider, const btTransform& bodyPose) {
    const btTransform pose = bodyPose.inverseTimes(collider.solid.getWorldTransform());
    btVector3 min, max, inertia;
    collider.shape->getAabb(btTransform::getIdentity(), min, max);
    collider.shape->calculateLocalInertia(1, inertia);
    // Turns the inertia from the shape's axes into the body's. Only the diagonal is used, so a
    // tilted shape is treated as if its principal axes lay along the body's.
    const btMatrix3x3 turned = pose.getBasis().scaled(inertia) * pose.getBasis().transpose();
    const btVector3 size = max - min;
    // The volume is that of the box around the shape: a ball of radius 1 counts as 8.
    return {size.x() * size.y() * size.z(),
            FromBullet(pose * collider.coreCenter),
            {turned[0][0], turned[1][1], turned[2][2]}};
}

}  // namespace

BodyState::BodyState(RigidBody& body) : body(body) { rigid.setFlags(0); }

void BodyState::Stop() {
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
    rigid.clearForces();
}

void BodyState::UpdateMass() {
    if (!std::exchange(massIsStale, false)) return;
    // Triggers add no mass beside solid colliders, but a body that has nothing else is shaped by
    // them.
    const bool allTriggers = std::ranges::all_of(colliders, &ColliderState::IsTrigger);
    std::vector<Lump> lumps;
    float volume = 0;
    for (const ColliderState* collider : colliders) {
        if (!collider->hasShape || (collider->IsTrigger() && !allTriggers)) continue;
        volume += lumps.emplace_back(LumpOf(*collider, ToBullet(position, rotation))).volume;
    }
    // Without volume the shares would divide by zero. The centre of mass then stays at the
    // object's origin, with an inertia of one for each unit of mass.
    if (volume <= 0) lumps.clear();

    centerOfMass = kZero;
    for (const Lump& lump : lumps) centerOfMass += lump.center * (lump.volume / volume);
    Vec3 inertia = lumps.empty() ? kOne : kZero;
    for (const Lump& lump : lumps) {
        const Vec3 offset = lump.center - centerOfMass;
        // The parallel axis theorem, for a unit of mass: an offset of (1, 2, 0) adds (4, 1, 5).
        inertia += (lump.inertia + LengthSquared(offset) - offset * offset) * (lump.volume / volume);
    }
    // What is slender spins up too easily about its length, and a chain of limbs is steadier for being sluggish.
    constexpr float kLeastShare = 0.2f;
    constexpr float kLeastLimbInertia = 0.1f;
    // An inertia of (0.1, 2, 2) becomes (0.4, 2, 2).
    inertia = glm::max(inertia, kLeastShare * std::max({inertia.x, inertia.y, inertia.z}));
    if (body.figure) inertia = glm::max(inertia, kLeastLimbInertia);

    // Bullet takes an inertia of zero as one that no torque can turn, which keeps walkers upright.
    rigid.setMassProps(body.GetMass(), ToBullet(body.IsWalker() ? kZero : inertia * body.GetMass()));
    rigid.setCollisionFlags(0);
    rigid.setCenterOfMassTransform(ToBullet(position + rotation * centerOfMass, rotation));
}

bool BodyState::IsDisplaced() const {
    constexpr float kRounding = 1e-4f;
    const Quat now = body.Object().GetRotation();
    // A quaternion and its negative are the same rotation, so the nearer of the two counts.
    const float turn = std::min(length(now - rotation), length(now + rotation));
    return distance(body.GetPosition(), position) > kRounding || turn > kRounding / 10;
}

bool BodyState::WasMovedItself() const {
    // An exact comparison works because the stored values were copied from the object itself.
    return body.Object().GetLocalPosition() != localPosition || body.Object().GetLocalRotation() != localRotation;
}

void BodyState::ReadObject() {
    const SceneObject& object = body.Object();
    position = object.GetPosition();
    rotation = object.GetRotation();
    localPosition = object.GetLocalPosition();
    localRotation = object.GetLocalRotation();
    rigid.setCenterOfMassTransform(ToBullet(position + rotation * centerOfMass, rotation));
    isPlaced = true;
}

void BodyState::WriteObject() {
    SceneObject& object = body.Object();
    object.SetPose(position, rotation);
    // Read back rather than computed, so that `WasMovedItself` does not take rounding for a move.
    localPosition = object.GetLocalPosition();
    localRotation = object.GetLocalRotation();
}

bool BodyState::TrackObject(std::int64_t step, float seconds) {
    if (trackedStep != step) {
        const btTransform before = ToBullet(position, rotation);
        // A velocity makes sense only if the old pose is from the step before. After a gap the
        // body takes its new pose at rest.
        const bool moved = trackedStep == step - 1 && IsDisplaced();
        trackedStep = step;
        // With no offset the Bullet body stands at the object's origin, as `before` does, so the
        // two can be compared.
        centerOfMass = kZero;
        rigid.setMassProps(0, {0, 0, 0});
        rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        ReadObject();
        Stop();
        if (moved) InferVelocity(rigid, before, seconds);
        isDriven = moved;
    }
    return isDriven;
}

void BodyState::Accelerate(Vec3 gravity, float seconds) {
    // Stands in for rolling resistance, without which a ball would never stop.
    constexpr float kGroundSpinDrag = 1.5f;
    const float spinDrag = body.angularDrag + (isSupported ? kGroundSpinDrag : 0);
    // A drag of 0.5 over 0.02 seconds keeps 0.99 of the velocity. The clamp makes a very large
    // drag stop the body instead of reversing it.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * Clamp01(1 - body.drag * seconds));
    rigid.setAngularVelocity(rigid.getAngularVelocity() * Clamp01(1 - spinDrag * seconds));
    if (body.UsesGravity()) rigid.applyCentralForce(ToBullet(gravity * body.GetMass()));
}

void BodyState::Move(float seconds) {
    constexpr float kFastestSpin = 20;  // radians a second
    rigid.setAngularVelocity(ToBullet(ClampLength(FromBullet(rigid.getAngularVelocity()), kFastestSpin)));
    btTransform pose;
    rigid.predictIntegratedTransform(seconds, pose);
    rigid.proceedToTransform(pose);
    // Forces last for one step, so they are dropped once they have acted.
    rigid.clearForces();
    if (!body.IsWalker()) rotation = FromBullet(pose.getRotation());
    // Needs the new rotation, because the offset to the centre of mass turns with the body.
    position = FromBullet(pose.getOrigin()) - rotation * centerOfMass;
    isDriven = isCarried = isSupported = false;
}

}  // namespace fennick
