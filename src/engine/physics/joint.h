#pragma once

#include "engine/scene/component.h"

namespace fennick {

class RigidBody;

/// Pins the body beside it to another, and limits how it turns from its rest pose: with one range it is a hinge, with
/// three a shoulder. The two bodies do not collide. A ragdoll dangles freely from a limb that is kinematic.
class Joint : public Component {
public:
    static void Describe(Schema<Joint>& schema);

    /// Takes the present pose of the two bodies as the rest pose.
    void Connect(RigidBody& other);
    /// Puts the object back on its pin, if it is still a child of the connected body.
    void CloseGap();

    /// The pin, in this object's space and in the connected one's. `Connect` works out the second.
    Vec3 anchor;
    Vec3 connectedAnchor;
    /// The joint's axes in this object's space.
    Quat axes = kNoRotation;
    /// The least and greatest turn about the x, y and z axes. `twist` stays well within 90 degrees either way.
    Vec2 bend;
    Vec2 twist;
    Vec2 swing;
    /// The torque that resists turning, for each unit of the body's mass.
    float friction = 0.3f;

private:
    friend class JointSet;

    void OnEnable() override;
    void OnDisable() override;

    Ref<RigidBody> body;
    Ref<RigidBody> connected;
    /// This object's rotation in the connected one's space.
    Quat restRotation = kNoRotation;
};

}  // namespace fennick
