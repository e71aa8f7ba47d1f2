/*
 * Keeps the contact state of two colliders from step to step and prepares it for Bullet's solver.
 * Examine decides whether the two touch and records the deepest point, from which MakeEvent later
 * builds the news. BeginSolving and EndSolving must bracket the solver, since they swap the
 * manifold's bodies and put them back. SmoothSeams and FindClimbSpeed read the same manifolds
 * through the pair lists of the colliders, which each pair joins when made and leaves when
 * destroyed.
 */
#include "engine/physics/simulation/contact_pair.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/simulation/shape_queries.h"

namespace fennick {
namespace {

/// Solids that touch go on touching until they are this far apart, so that sliding and settling raise no hooks.
constexpr float kPartingGap = 0.04f;

/// A contact point as one of its colliders sees it.
struct Support {
    btVector3 onOther;
    /// Towards the collider.
    btVector3 normal;
    // Negative where the two overlap, so the smallest gap is the deepest point.
    float gap = 0;
};

// Bullet's normal lies on its second body and points towards the first. The comparison holds when
// the collider is that first body: with `aIsFirst` false, asking for `b` gives false == false, and
// the normal is used as it is. For the second body it is turned round.
Support SupportOf(const ContactPair& pair, const ColliderState& collider, int index) {
    const btManifoldPoint& point = pair.manifold->getContactPoint(index);
    if ((&collider == &pair.a) == pair.aIsFirst)
        return {point.m_positionWorldOnB, point.m_normalWorldOnB, point.m_distance1};
    return {point.m_positionWorldOnA, -point.m_normalWorldOnB, point.m_distance1};
}

bool IsWalker(const ColliderState& collider) { return collider.IsDynamic() && collider.body->body.IsWalker(); }

// A driven walker gets no friction from its contacts. One that is not driven grips only on
// footing: a normal with y = 1 gives 1.5, one with y = 0.5 is under 0.64 and gives 0.
float WalkerFriction(const BodyState& walker, const btVector3& normal) {
    constexpr float kGrip = 1.5f;
    return walker.isDriven || normal.y() < kSteepestFooting ? 0 : kGrip;
}

/// To a body that its parent carries, the parent stands still; otherwise it would be moved twice.
btRigidBody& MoverAgainst(ColliderState& collider, const ColliderState& rider, btRigidBody& ground) {
    if (collider.IsDynamic() || !rider.body->isCarried) return collider.GetMover();
    const Ref<SceneObject> carrier = rider.body->body.Object().GetParent();
    return carrier && collider.collider.Object().IsWithin(*carrier) ? ground : collider.solid;
}

// The loops below ask this before each look at the manifold, which may be null.
bool IsOnScenery(const ContactPair& pair, const ColliderState& collider) {
    return pair.manifold && !pair.GetOther(collider).IsDynamic();
}

// An edge is hidden when a deeper contact with another normal has a plane that the edge does not
// rise above. With a face at height 0 and its normal straight up, an edge point at 0.003 is under
// kFlush and hidden, while a step at 0.1 is kept. The strict test on the gap stops a point from
// hiding itself, or two from hiding each other.
bool IsHidden(const Support& edge, const ColliderState& collider) {
    constexpr float kFlush = 0.005f;
    constexpr float kSameNormal = 0.99999f;
    for (const ContactPair* pair : collider.pairs) {
        for (int i = 0; IsOnScenery(*pair, collider) && i < pair->manifold->getNumContacts(); ++i) {
            const Support face = SupportOf(*pair, collider, i);
            if (face.gap < edge.gap && face.normal.dot(edge.normal) < kSameNormal &&
                face.normal.dot(edge.onOther - face.onOther) < kFlush) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

ContactPair::ContactPair(ColliderState& a, ColliderState& b, btDispatcher& dispatcher)
    : a(a), b(b), dispatcher(dispatcher) {
    // Both lists hold this address, so a pair must stay where it was made, and its colliders must
    // outlive it.
    a.pairs.push_back(this);
    b.pairs.push_back(this);
}

ContactPair::~ContactPair() {
    Reset();
    std::erase(a.pairs, this);
    std::erase(b.pairs, this);
}

// A Collision names the other collider first, so `b` leads in the view of `a`. The event copies
// `touch` as it stands, which is why an End must be made before that field changes.
ContactEvent ContactPair::MakeEvent(ContactEvent::Stage stage) const {
    return {stage, touch, GetKey(), {b.collider, a.collider, point, normal, relativeVelocity}};
}

void ContactPair::Reset() {
    manifold = nullptr;
    if (!algorithm) return;
    // The memory came from the dispatcher, so the algorithm is destroyed by hand and the block
    // handed back. The manifold belongs to the algorithm and goes with it.
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(std::exchange(algorithm, nullptr));
}

Touch ContactPair::Examine() {
    if (!a.bounds.Intersects({b.bounds.min - kPartingGap, b.bounds.max + kPartingGap})) {
        Reset();
        return Touch::None;
    }
    if (a.IsTrigger() || b.IsTrigger()) {
        Reset();
        return IsWithin(0, a.solid, b.solid) ? Touch::Trigger : Touch::None;
    }
    if (a.IsDynamic() || b.IsDynamic()) {
        FindPoints();
    } else {
        Reset();
    }
    if (!manifold || manifold->getNumContacts() == 0) {
        // Parting takes a wider gap than meeting. Without points, a pair that was Solid stays so
        // at a gap of 0.03 and ends at 0.05, while one that was not touching does not begin at
        // either. The recorded point, normal and velocity stay those of the last real contact.
        return touch == Touch::Solid && IsWithin(kPartingGap, a.solid, b.solid) ? Touch::Solid : Touch::None;
    }
    Support deepest = SupportOf(*this, a, 0);
    for (int i = 1; i < manifold->getNumContacts(); ++i) {
        if (const Support next = SupportOf(*this, a, i); next.gap < deepest.gap) deepest = next;
    }
    point = FromBullet(deepest.onOther);
    normal = FromBullet(deepest.normal);
    relativeVelocity = FromBullet(b.GetMover().getLinearVelocity() - a.GetMover().getLinearVelocity());
    return Touch::Solid;
}

void ContactPair::FindPoints() {
    const btCollisionObjectWrapper first(nullptr, a.shape.get(), &a.solid, a.solid.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper second(nullptr, b.shape.get(), &b.solid, b.solid.getWorldTransform(), -1, -1);
    // Kept between steps, because Bullet's manifold gathers its points over several of them.
    if (!algorithm) algorithm = dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    // A point that is kept from the last step may have slid off the surface, or round an edge, since.
    if (manifold && (IsWalker(a) || IsWalker(b))) manifold->clearManifold();
    btManifoldResult result(&first, &second);
    algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
    manifold = result.getPersistentManifold();
    // Bullet may run an algorithm with the two bodies swapped, so the order is read back and not
    // assumed.
    aIsFirst = !manifold || manifold->getBody0() == &a.solid;
}

void ContactPair::BeginSolving(btRigidBody& ground) {
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
        btManifoldPoint& contact = manifold->getContactPoint(i);
        contact.m_combinedRestitution = std::max(a.collider.bounce, b.collider.bounce);
        // The geometric mean: 0.25 against 1 gives 0.5. A walker's own friction replaces it below,
        // and between two walkers that of `b` is set last.
        contact.m_combinedFriction = std::sqrt(a.collider.friction * b.collider.friction);
        for (const ColliderState* side : {&a, &b}) {
            if (!IsWalker(*side)) continue;
            contact.m_combinedFriction = WalkerFriction(*side->body, SupportOf(*this, *side, i).normal);
            contact.m_combinedRestitution = 0;
        }
    }
    btRigidBody& moverA = MoverAgainst(a, b, ground);
    btRigidBody& moverB = MoverAgainst(b, a, ground);
    manifold->setBodies(aIsFirst ? &moverA : &moverB, aIsFirst ? &moverB : &moverA);
}

// FindPoints compares the manifold's first body with `a.solid`, so the real bodies must be back
// before the next examination.
void ContactPair::EndSolving() { manifold->setBodies(aIsFirst ? &a.solid : &b.solid, aIsFirst ? &b.solid : &a.solid); }

std::optional<float> FindClimbSpeed(const BodyState& walker) {
    const Vec3 walk = Flat(FromBullet(walker.rigid.getLinearVelocity()));
    std::optional<float> climb;
    for (const ColliderState* collider : walker.colliders) {
        for (const ContactPair* pair : collider->pairs) {
            for (int i = 0; IsOnScenery(*pair, *collider) && i < pair->manifold->getNumContacts(); ++i) {
                const Vec3 normal = FromBullet(SupportOf(*pair, *collider, i).normal);
                // To stay on a plane, the velocity must be at right angles to its normal, which
                // gives the rise. With the normal (-0.6, 0.8, 0) and a walk of (2, 0, 0) it is 1.2
                // / 0.8 = 1.5. The steepest climb wins, and walking downhill counts as 0. The
                // limit on normal.y also keeps the division away from zero.
                if (normal.y >= kSteepestFooting) climb = std::max(climb.value_or(0), -dot(normal, walk) / normal.y);
            }
        }
    }
    return climb;
}

void SmoothSeams(ColliderState& collider) {
    if (collider.shape->isPolyhedral()) return;
    for (const ContactPair* pair : collider.pairs) {
        if (!IsOnScenery(*pair, collider)) continue;
        // Backwards, because Bullet fills the place of a removed point with the last one, which
        // has been looked at by then.
        for (int i = pair->manifold->getNumContacts() - 1; i >= 0; --i) {
            if (IsHidden(SupportOf(*pair, collider, i), collider)) pair->manifold->removeContactPoint(i);
        }
    }
}

}  // namespace fennick
