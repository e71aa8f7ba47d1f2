#pragma once

#include <memory>

#include "base/enum.h"
#include "engine/scene/component.h"

namespace fennick {

struct BodyState;

/// `Force` and `Acceleration` act through the next step, the other two at once. `Force` and `Impulse` mind the mass.
NAMED_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange);

/// Lets the simulation move an object, with the colliders at and below it. To place a body, set its object's pose.
class RigidBody : public Component {
public:
    static void Describe(Schema<RigidBody>& schema);
    RigidBody();
    ~RigidBody() override;

    /// The share of its velocity and of its spin that the body loses in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Whether a moving parent takes the body along while it is dynamic.
    bool followsParent = true;
    /// The ragdoll that this is a limb of. Limbs pass through each other, and through the colliders of their wearer.
    Ref<SceneObject> figure;

    /// A kinematic body is moved only through its object. It pushes others, and ignores velocities and forces.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);
    bool UsesGravity() const { return gravity; }
    void SetUseGravity(bool on);
    /// Without this its colliders are out of all contacts and queries.
    bool DetectsCollisions() const { return detectsCollisions; }
    void SetDetectCollisions(bool on);
    /// A walker is never turned by the simulation, slides along walls, and grips the ground only while it is not
    /// driven.
    bool IsWalker() const { return walker; }
    float GetMass() const { return mass; }
    void SetMass(float newMass);

    Vec3 GetVelocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians a second.
    Vec3 GetAngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 GetVelocityAt(Vec3 point) const;
    bool IsSleeping() const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing at `radius`; a radius of 0 does not fade.
    void AddExplosion(float force, Vec3 origin, float radius, ForceMode mode = ForceMode::Force);

private:
    friend struct BodyState;

    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;
    void NoteRules();
    BodyState& GetCurrentState() const;

    float mass = 1;
    bool kinematic = false;
    bool gravity = true;
    bool detectsCollisions = true;
    bool walker = false;
    std::unique_ptr<BodyState> state;
};

}  // namespace fennick
