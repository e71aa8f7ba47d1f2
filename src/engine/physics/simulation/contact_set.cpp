/*
 * Finds the pairs of colliders worth testing, examines them once a step and turns changes of touch
 * into events. FindPairs adds pairs from the tree, and Examine tests them, drops the stale ones
 * and fills `pressing` for the solver. SetTouch queues the Begin and End events, and TakeEvents
 * adds the Stays and hands over the whole queue. An entry in `staying` needs a living pair under
 * the same key, so the two maps must be trimmed together.
 */
#include "engine/physics/simulation/contact_set.h"

#include "engine/physics/simulation/physics_world.h"

namespace fennick {
namespace {

/// Whether `limb` is part of a ragdoll that `other` is part of, or wears.
bool IsLimbOf(const ColliderState& limb, const ColliderState& other) {
    const SceneObject* figure = limb.body ? limb.body->body.figure.Get() : nullptr;
    if (!figure) return false;
    if (!other.body) return figure->IsWithin(other.collider.Object());
    return other.body->body.figure == figure || figure->IsWithin(other.body->body.Object());
}

}  // namespace

btDefaultCollisionConstructionInfo ContactSet::MakePools() {
    // Bullet fills its pools of contacts and pair algorithms up front, so their memory is taken whether or not it is
    // used. A chase level has about a hundred touching pairs at once; beyond the pools, further ones come from the
    // heap.
    constexpr int kPooled = 512;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooled;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
    return pools;
}

ContactSet::ContactSet(PhysicsWorld& world) : world(world) {
    // Contacts reach equally far for shapes of every size.
    dispatcher.setDispatcherFlags(0);
}

bool ContactSet::MayMeet(const ColliderState& a, const ColliderState& b) const {
    if (&a == &b || (a.body && a.body == b.body) || !a.IsDetectable() || !b.IsDetectable()) return false;
    if (world.settings.ignored[a.GetLayer()].Contains(b.GetLayer()) || IsLimbOf(a, b) || IsLimbOf(b, a)) return false;
    return !a.body || !b.body || !JointSet::AreJoined(*a.body, *b.body);
}

bool ContactSet::IsWorthWatching(const ColliderState& a, const ColliderState& b) const {
    // Two triggers, or a trigger and a solid, that have neither a body nor moved cannot begin to
    // overlap by themselves.
    if (a.IsTrigger() || b.IsTrigger()) return a.body || b.body || a.hasMoved || b.hasMoved;
    return a.IsDynamic() || b.IsDynamic();
}

void ContactSet::FindPairs(ColliderState& collider) {
    neighbours.clear();
    world.tree.ForEachIn(ColliderTree::GetRoom(collider), [&](ColliderState& other) {
        if (IsWorthWatching(collider, other) && MayMeet(collider, other)) neighbours.push_back(&other);
    });
    // Makes the order of new pairs, and so of each collider's list, independent of how the tree is
    // walked.
    std::ranges::sort(neighbours, {}, &ColliderState::id);
    for (ColliderState* other : neighbours) {
        // The lower id becomes `a`, so colliders 7 and 3 share the key {3, 7} whichever of them
        // searches. A pair that exists already keeps its touch and its points.
        ColliderState& a = collider.id < other->id ? collider : *other;
        ColliderState& b = collider.id < other->id ? *other : collider;
        pairs.try_emplace({a.id, b.id}, a, b, dispatcher);
    }
}

void ContactSet::Examine(ColliderState& collider, std::int64_t step) {
    // Backwards, because a pair may be dropped.
    for (size_t i = collider.pairs.size(); i-- > 0;) {
        ContactPair& pair = *collider.pairs[i];
        // A pair is in the lists of both its colliders, and the stamp stops the second from
        // testing it again.
        if (std::exchange(pair.examinedStep, step) == step) continue;
        // A touching pair is kept even when it is no longer worth watching, so that its end is
        // still noticed.
        const bool keep = (pair.touch != Touch::None || IsWorthWatching(pair.a, pair.b)) && MayMeet(pair.a, pair.b) &&
                          Intersect(pair.a.leaf->volume, pair.b.leaf->volume);
        // Comes before the drop, because the End event is made from the living pair.
        SetTouch(pair, keep ? pair.Examine() : Touch::None);
        if (!keep) {
            Drop(pair);
        } else if (pair.touch == Touch::Solid && pair.manifold) {
            pressing.push_back(&pair);
            for (ColliderState* side : {&pair.a, &pair.b}) {
                if (!side->IsDynamic()) continue;
                const ColliderState& other = pair.GetOther(*side);
                side->body->isSupported = true;
                // A sleeping body has to react when the thing it rests on is stirred without being
                // dynamic itself.
                if (other.isStirred && !other.IsDynamic()) world.Wake(*side->body);
                world.Enlist(*side->body);
            }
        }
    }
}

// A change straight from Solid to Trigger, or back, gives an End and then a Begin. The End must be
// queued while the pair still holds its old touch.
void ContactSet::SetTouch(ContactPair& pair, Touch touch) {
    if (touch == pair.touch) return;
    if (pair.touch != Touch::None) {
        events.push_back(pair.MakeEvent(ContactEvent::Stage::End));
        staying.erase(pair.GetKey());
    }
    for (ColliderState* side : {&pair.a, &pair.b}) {
        // Whatever leant on a solid contact may now fall, so sleeping bodies are woken.
        if (pair.touch == Touch::Solid && side->body && !side->body->isAwake) world.Wake(*side->body);
    }
    pair.touch = touch;
    if (touch != Touch::None) {
        events.push_back(pair.MakeEvent(ContactEvent::Stage::Begin));
        // True marks a touch that has just begun, for which TakeEvents sends no Stay in the same
        // round.
        staying[pair.GetKey()] = true;
    }
}

void ContactSet::Forget(ColliderState& collider) {
    // Ends because the pair's destructor takes it out of this list.
    while (!collider.pairs.empty()) {
        ContactPair& pair = *collider.pairs.back();
        for (ColliderState* side : {&pair.a, &pair.b}) {
            if (pair.touch == Touch::Solid && side->body) world.Wake(*side->body);
        }
        Drop(pair);
    }
}

void ContactSet::Drop(ContactPair& pair) {
    staying.erase(pair.GetKey());
    // Last, since this destroys the pair that the reference names.
    pairs.erase(pair.GetKey());
}

void ContactSet::OfferStays(const ColliderState& collider) {
    for (const ContactPair* pair : collider.pairs) {
        // An entry that is already there keeps its flag, so a touch that has just begun still gets
        // no Stay beside its Begin.
        if (pair->touch != Touch::None) staying.emplace(pair->GetKey(), false);
    }
}

std::vector<ContactEvent> ContactSet::TakeEvents() {
    for (auto entry = staying.begin(); entry != staying.end();) {
        const ContactPair& pair = pairs.at(entry->first);
        if (!ContactHooks::WantsStay(pair.a.collider, pair.touch) &&
            !ContactHooks::WantsStay(pair.b.collider, pair.touch)) {
            // With no listener on either side the pair leaves the map and is not asked about again
            // until OfferStays or a new touch puts it back.
            entry = staying.erase(entry);
            continue;
        }
        if (!std::exchange(entry->second, false)) events.push_back(pair.MakeEvent(ContactEvent::Stage::Stay));
        ++entry;
    }
    // Stable, so that an End and a Begin of the same pair stay in the order they happened.
    std::ranges::stable_sort(events, {}, &ContactEvent::ids);
    return std::exchange(events, {});
}

}  // namespace fennick
