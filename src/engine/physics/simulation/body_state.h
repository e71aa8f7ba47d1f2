#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/bullet.h"

namespace fennick {

struct ColliderState;

/// What the simulation keeps for a rigid body.
struct BodyState {
    explicit BodyState(RigidBody& body);
    static BodyState& Of(const RigidBody& body) { return *body.state; }

    bool IsDynamic() const { return body.IsRunning() && !body.IsKinematic(); }
    void Stop();
    /// Works out the centre of mass and the inertia from the colliders, if they have changed.
    void UpdateMass();

    /// Whether the object has left the body's pose, and whether that was a move of its own rather than a parent's.
    bool IsDisplaced() const;
    bool WasMovedItself() const;
    void ReadObject();
    void WriteObject();
    /// For a kinematic body that a joint hangs from: takes the object's pose and infers a velocity. True if it moved.
    bool TrackObject(std::int64_t step, float seconds);

    /// Adds this step's gravity and drag.
    void Accelerate(Vec3 gravity, float seconds);
    void Move(float seconds);

    RigidBody& body;
    /// It stands at the centre of mass, and has no shape: the colliders find its contacts.
    btRigidBody rigid{0, nullptr, nullptr};
    std::vector<ColliderState*> colliders;
    Ref<RigidBody> joinedTo;
    /// From the object's origin, along its axes, in world units.
    Vec3 centerOfMass;
    bool massIsStale = true;

    /// The object's pose in the world, and what that was locally when last read or written.
    Vec3 position;
    Quat rotation = kNoRotation;
    Vec3 localPosition;
    Quat localRotation = kNoRotation;
    bool isPlaced = false;
    /// How many objects are above it.
    int depth = 0;
    bool isNoted = false;

    bool isAwake = false;
    float restSeconds = 0;
    /// Its place among the awake bodies during a step.
    int index = 0;
    std::int64_t trackedStep = -2;

    // True for one step.
    bool isDriven = false;
    bool isCarried = false;
    bool isSupported = false;
    /// A walker that stands on scenery and is not taking off. It holds until the next step.
    bool hasFooting = false;
};

}  // namespace fennick
