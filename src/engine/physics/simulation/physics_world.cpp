/*
 * Keeps lists of colliders and bodies whose objects or rules have changed, and brings the
 * simulated state up to date with them in one go. The public methods mostly set stale flags and
 * join a list; CatchUp then settles bodies, parents before children, then colliders, and balances
 * the tree. Each list goes with a flag in its members, and the two must change together. Colliders
 * that have caught up land in stirred, which the next step examines.
 */
#include "engine/physics/simulation/physics_world.h"

#include "engine/scene/time.h"

namespace fennick {
namespace {

// The flag mirrors membership, so joining twice adds no duplicate and needs no search.
template <class T>
void Join(std::vector<T*>& list, T& member, bool& isMember) {
    if (!std::exchange(isMember, true)) list.push_back(&member);
}

template <class T>
void Leave(std::vector<T*>& list, T& member, bool& isMember) {
    if (std::exchange(isMember, false)) std::erase(list, &member);
}

// A root has depth 0 and its grandchild 2.
int DepthOf(const SceneObject& object) { return object.GetParent() ? DepthOf(*object.GetParent()) + 1 : 0; }

}  // namespace

PhysicsWorld::PhysicsWorld() {
    // All but the shallowest overlap is undone without adding speed, so nothing pops out of the floor.
    solverSettings.m_splitImpulsePenetrationThreshold = -0.002f;
    solverSettings.m_erp2 = 0.4f;
    solverSettings.m_restitutionVelocityThreshold = 1.5f;
    solverSettings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void PhysicsWorld::OnPhase(Phase phase) {
    if (phase == Phase::PhysicsStep) Step(Time::GetPhysicsStep());
    // Bodies that do not follow their parents are put back before anyone sees them.
    if (phase == Phase::Cameras && !notedBodies.empty()) CatchUp();
}

void PhysicsWorld::Add(ColliderState& collider) {
    collider.id = ++lastId;
    NoteRules(collider);
}

// Clears what ties the collider to the world. Forgetting the last pose matters if it is added
// again, since the next step would otherwise infer a velocity from the jump between the two
// places.
void PhysicsWorld::Remove(ColliderState& collider) {
    contacts.Forget(collider);
    tree.Remove(collider);
    SetBody(collider, nullptr);
    Leave(notedColliders, collider, collider.isNoted);
    Leave(stirred, collider, collider.isStirred);
    collider.id = 0;
    collider.poseAtLastStep.reset();
    collider.hasMoved = false;
}

void PhysicsWorld::NotePose(ColliderState& collider) {
    if (collider.IsLive()) Join(notedColliders, collider, collider.isNoted);
}

void PhysicsWorld::NoteRules(ColliderState& collider) {
    collider.rulesAreStale = true;
    NotePose(collider);
}

// An unplaced body has its depth worked out again and its object read at the next CatchUp, whether
// or not it has moved.
void PhysicsWorld::Restart(BodyState& body) {
    body.isPlaced = false;
    body.massIsStale = true;
    if (!body.IsDynamic()) Leave(awake, body, body.isAwake);
    NotePose(body);
}

void PhysicsWorld::Remove(BodyState& body) {
    // SetBody takes the last collider off this list, which is what ends the loop. The note makes
    // each collider look for a body again at the next CatchUp.
    while (!body.colliders.empty()) {
        NoteRules(*body.colliders.back());
        SetBody(*body.colliders.back(), nullptr);
    }
    Leave(notedBodies, body, body.isNoted);
    Leave(awake, body, body.isAwake);
}

void PhysicsWorld::NotePose(BodyState& body) {
    if (body.IsDynamic()) Join(notedBodies, body, body.isNoted);
}

void PhysicsWorld::Enlist(BodyState& body) {
    if (body.IsDynamic()) Join(awake, body, body.isAwake);
}

void PhysicsWorld::Wake(BodyState& body) {
    body.restSeconds = 0;
    Enlist(body);
}

void PhysicsWorld::CatchUp(Mover mover) {
    // Parents first, because putting one back moves those below it.
    while (!notedBodies.empty()) {
        // The batch is swapped out first, because settling a body can note others; the outer loop
        // then takes those.
        std::vector<BodyState*> batch = std::exchange(notedBodies, {});
        for (BodyState* body : batch) {
            if (!body->isPlaced) body->depth = DepthOf(body->body.Object());
        }
        std::ranges::stable_sort(batch, {}, &BodyState::depth);
        for (BodyState* body : batch) CatchUp(*body, mover);
    }
    for (ColliderState* collider : notedColliders) CatchUp(*collider);
    notedColliders.clear();
    tree.Balance();
}

void PhysicsWorld::CatchUp(BodyState& body, Mover mover) {
    if (body.IsDynamic() && (!body.isPlaced || body.IsDisplaced())) {
        // True if the body moved only because something above it did. It is then put back if the
        // simulation moved the parent or the body does not follow parents; otherwise it takes over
        // the new pose and wakes.
        const bool byParent = body.isPlaced && !body.WasMovedItself();
        if (byParent && (mover == Mover::Simulation || !body.body.followsParent)) {
            body.WriteObject();
            // An object tells of its next move only once its pose has been read.
            body.body.Object().GetWorldMatrix();
        } else {
            // A rider may also have turned itself, or only just have got on.
            body.isCarried =
                body.isCarried || !body.isPlaced || body.body.Object().GetLocalPosition() == body.localPosition;
            body.ReadObject();
            Wake(body);
        }
    }
    // Cleared last, so a note about this body raised by the write or read above does not queue it
    // again.
    body.isNoted = false;
}

void PhysicsWorld::CatchUp(ColliderState& collider) {
    collider.isNoted = false;
    if (std::exchange(collider.rulesAreStale, false)) {
        // A body that is not running counts as none.
        const Ref<RigidBody> body = collider.collider.GetBody();
        SetBody(collider, body && body->IsRunning() ? &BodyState::Of(*body) : nullptr);
        if (collider.body) Wake(*collider.body);
        // Only convex shapes can be dynamic.
        if (collider.IsDynamic() && collider.shape && collider.shape->isConcave()) collider.shapeIsStale = true;
        collider.needsPairs = true;
        contacts.OfferStays(collider);
    }
    if (collider.ReadObject()) {
        // The pairs hold results for what the collider was before the change, so they start
        // afresh.
        for (ContactPair* pair : collider.pairs) pair->Reset();
        collider.needsPairs = true;
        if (collider.body) {
            collider.body->massIsStale = true;
            Wake(*collider.body);
        }
    }
    if (tree.Place(collider)) collider.needsPairs = true;
    Join(stirred, collider, collider.isStirred);
}

void PhysicsWorld::SetBody(ColliderState& collider, BodyState* body) {
    // Both masses go stale even if the body stays the same, since a changed rule may alter what
    // the collider adds to it.
    for (BodyState* changed : {collider.body, body}) {
        if (changed) changed->massIsStale = true;
    }
    if (collider.body == body) return;
    if (collider.body) std::erase(collider.body->colliders, &collider);
    if (body) body->colliders.push_back(&collider);
    collider.body = body;
}

}  // namespace fennick
