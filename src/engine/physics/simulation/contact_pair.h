#pragma once

#include "engine/physics/simulation/collider_state.h"
#include "engine/physics/simulation/contact_hooks.h"

namespace fennick {

/// Two colliders that are near each other, and the points where they touch.
struct ContactPair {
    using Key = std::pair<std::uint32_t, std::uint32_t>;

    ContactPair(ColliderState& a, ColliderState& b, btDispatcher& dispatcher);
    ContactPair(const ContactPair&) = delete;
    ~ContactPair();

    Key GetKey() const { return {a.id, b.id}; }
    ColliderState& GetOther(const ColliderState& one) const { return &one == &a ? b : a; }
    ContactEvent MakeEvent(ContactEvent::Stage stage) const;

    /// Tests the shapes where they stand.
    Touch Examine();
    /// Forgets the points, as it must when a shape is replaced.
    void Reset();

    /// Hands the points to the solver as contacts between whatever moves the two, and takes them back.
    void BeginSolving(btRigidBody& ground);
    void EndSolving();

    ColliderState& a;
    ColliderState& b;
    Touch touch = Touch::None;
    std::int64_t examinedStep = -1;
    /// Null unless the two are solid, and one is dynamic.
    btPersistentManifold* manifold = nullptr;
    /// Whether the manifold's first body is `a`.
    bool aIsFirst = true;

private:
    void FindPoints();

    btDispatcher& dispatcher;
    btCollisionAlgorithm* algorithm = nullptr;
    // The deepest point when they last touched, as `a` sees it.
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

/// Drops the points where a ball or capsule meets the edge of a surface that is flush with one it already lies on.
void SmoothSeams(ColliderState& collider);

/// The cosine of 50 degrees, the steepest slope that a walker stands on.
inline constexpr float kSteepestFooting = 0.64f;

/// How fast a walker must rise to keep its level velocity over the scenery underfoot. Nothing where it has none.
std::optional<float> FindClimbSpeed(const BodyState& walker);

}  // namespace fennick
