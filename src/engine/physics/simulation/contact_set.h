#pragma once

#include <map>

#include "engine/physics/simulation/collider_tree.h"
#include "engine/physics/simulation/contact_pair.h"

namespace fennick {

class PhysicsWorld;

/// The pairs of colliders that are near each other, and the news of their touching. A pair at rest costs nothing.
class ContactSet {
public:
    explicit ContactSet(PhysicsWorld& world);

    /// Whether the layers, the bodies and the joints let these two touch at all.
    bool MayMeet(const ColliderState& a, const ColliderState& b) const;
    void FindPairs(ColliderState& collider);
    /// Tests the collider's pairs that this step has not yet, and wakes the bodies that it touches or lets go of.
    void Examine(ColliderState& collider, std::int64_t step);
    /// Ends the collider's contacts without a word.
    void Forget(ColliderState& collider);
    /// For when other components may be listening than before.
    void OfferStays(const ColliderState& collider);

    /// This step's events in the order of their colliders.
    std::vector<ContactEvent> TakeEvents();

    /// The pairs that push on each other in this step.
    std::vector<ContactPair*> pressing;

private:
    static btDefaultCollisionConstructionInfo MakePools();
    bool IsWorthWatching(const ColliderState& a, const ColliderState& b) const;
    void SetTouch(ContactPair& pair, Touch touch);
    void Drop(ContactPair& pair);

    PhysicsWorld& world;
    btDefaultCollisionConfiguration configuration{MakePools()};
    btCollisionDispatcher dispatcher{&configuration};
    std::map<ContactPair::Key, ContactPair> pairs;
    /// Touching pairs that may have a listener for their stay hooks, and whether they have only just begun.
    std::map<ContactPair::Key, bool> staying;
    std::vector<ContactEvent> events;
    std::vector<ColliderState*> neighbours;
};

}  // namespace fennick
