#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation/body_state.h"

namespace fennick {

struct ContactPair;

/// What the simulation keeps for a collider.
struct ColliderState {
    explicit ColliderState(Collider& collider);
    static ColliderState& Of(const Collider& collider) { return *collider.state; }

    bool IsLive() const { return id != 0; }
    bool IsDetectable() const { return hasShape && (!body || body->body.DetectsCollisions()); }
    bool IsDynamic() const { return body && body->IsDynamic(); }
    bool IsTrigger() const { return collider.IsTrigger(); }
    int GetLayer() const { return collider.Object().GetLayer(); }
    /// What the solver pushes on.
    btRigidBody& GetMover() { return IsDynamic() ? body->rigid : solid; }
    /// Takes the pose and scale from the object. True when that made a new shape.
    bool ReadObject();

    Collider& collider;
    std::unique_ptr<btCollisionShape> shape;
    /// The shape where it stands. Unless the collider is dynamic, this has its velocity too.
    btRigidBody solid{0, nullptr, nullptr};
    Bounds bounds;
    /// The largest ball inside the shape, roughly, in the shape's space.
    btVector3 coreCenter{0, 0, 0};
    float coreRadius = 0;
    Vec3 shapeScale;
    bool shapeIsStale = true;
    /// False for a mesh collider without triangles.
    bool hasShape = false;

    /// New each time that the collider is enabled; it puts contacts in order. 0 while it is not.
    std::uint32_t id = 0;
    btDbvtNode* leaf = nullptr;
    BodyState* body = nullptr;
    std::vector<ContactPair*> pairs;
    /// Empty until the collider has been through a step.
    std::optional<btTransform> poseAtLastStep;
    bool hasMoved = false;

    /// Waiting for `PhysicsWorld::CatchUp`.
    bool isNoted = false;
    bool rulesAreStale = false;
    /// Changed since the last step.
    bool isStirred = false;
    bool needsPairs = false;
};

}  // namespace fennick
