#include "engine/physics/simulation/joint_set.h"

#include "engine/physics/simulation/physics_world.h"

namespace fennick {
namespace {

btTransform FrameIn(const BodyState& state, Vec3 anchor, Quat axes) {
    return ToBullet(anchor * state.body.Object().GetWorldScale() - state.centerOfMass, axes);
}

/// A joint that is far out of its range, after an animation or a grab, is eased back in and not flung.
void SetEasedLimit(btGeneric6DofSpring2Constraint& constraint, int axis, Vec2 range, float now, float mostError) {
    constraint.setLimit(axis, std::min(range.x, now + mostError), std::max(range.y, now - mostError));
}

void Configure(btGeneric6DofSpring2Constraint& constraint, const JointSet::Link& link) {
    constexpr float kMostStretch = 0.6f;
    constexpr float kMostOverturn = 0.25f;  // radians
    constexpr float kPinCorrection = 0.5f;  // of the gap, in each step
    const Joint& joint = *link.joint;
    // A held limb cannot be wrenched round, so its ranges would hold the whole figure out stiffly.
    const bool dangles = link.own->body.figure && (!link.own->IsDynamic() || !link.other->IsDynamic());
    const Vec2 ranges[] = {joint.bend, joint.twist, joint.swing};
    for (int axis = 0; axis < 3; ++axis) {
        SetEasedLimit(constraint, axis, {}, constraint.getRelativePivotPosition(axis), kMostStretch);
        constraint.setParam(BT_CONSTRAINT_STOP_ERP, kPinCorrection, axis);

        const int turn = 3 + axis;
        if (dangles) {
            // Bullet reads a range that is the wrong way round as no limit.
            constraint.setLimit(turn, 1, -1);
            continue;
        }
        SetEasedLimit(constraint, turn, glm::radians(ranges[axis]), constraint.getAngle(axis), kMostOverturn);
        constraint.enableMotor(turn, ranges[axis].x != ranges[axis].y);
        constraint.setMaxMotorForce(turn, joint.friction * link.own->body.GetMass());
    }
}

}  // namespace

void JointSet::Add(Joint& joint) { joints.push_back(&joint); }

void JointSet::Remove(Joint& joint) {
    std::erase(joints, &joint);
    if (joint.body) BodyState::Of(*joint.body).joinedTo = nullptr;
    for (const Ref<RigidBody>& body : {joint.body, joint.connected}) {
        if (body) world.Wake(BodyState::Of(*body));
    }
}

void JointSet::FindLinks(std::int64_t step, float seconds) {
    links.clear();
    for (const Joint* joint : joints) {
        if (!joint->body || !joint->connected || !joint->body->IsRunning() || !joint->connected->IsRunning()) continue;
        BodyState& own = BodyState::Of(*joint->body);
        BodyState& other = BodyState::Of(*joint->connected);
        own.joinedTo = joint->connected;
        // A kinematic body below its partner goes wherever that goes, so it cannot hold it.
        if (!own.IsDynamic() && (!other.IsDynamic() || joint->Object().IsWithin(other.body.Object()))) continue;
        if (!own.IsDynamic() && own.TrackObject(step, seconds)) world.Wake(other);
        if (!other.IsDynamic() && other.TrackObject(step, seconds)) world.Wake(own);
        links.push_back({joint, &own, &other});
    }
}

void JointSet::EnlistPartners() {
    for (const auto& [joint, own, other] : links) {
        if (own->isAwake) world.Enlist(*other);
        if (other->isAwake) world.Enlist(*own);
    }
}

std::vector<btTypedConstraint*> JointSet::MakeConstraints() {
    constraints.clear();
    std::vector<btTypedConstraint*> made;
    for (const Link& link : links) {
        const auto& [joint, own, other] = link;
        if (!own->isAwake && !other->isAwake) continue;
        Configure(constraints.emplace_back(own->rigid, other->rigid, FrameIn(*own, joint->anchor, joint->axes),
                                           FrameIn(*other, joint->connectedAnchor, joint->restRotation * joint->axes)),
                  link);
        made.push_back(&constraints.back());
    }
    return made;
}

}  // namespace fennick
