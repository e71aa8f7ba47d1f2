/*
 * Advances the awake bodies by one step. Contacts and joints are gathered first, since they wake
 * bodies and fill the lists that sleeping, solving and moving then run over. A group of touching
 * or joined bodies that has rested long enough drops out before the solver sees it. The solver
 * changes velocities; MoveBodies then turns these into poses, cuts fast movement short, keeps
 * walkers on the ground and writes the result to the objects.
 */
#include <BulletCollision/CollisionDispatch/btUnionFind.h>

#include "engine/physics/simulation/physics_world.h"
#include "engine/physics/simulation/shape_queries.h"

// The part of PhysicsWorld that advances time.
namespace fennick {
namespace {

constexpr float kRestingSpeed = 0.15f;
constexpr float kRestingSpin = 0.35f;  // radians a second
constexpr float kSecondsBeforeSleep = 0.5f;
constexpr int kSolverPasses = 10;
constexpr int kSolverPassesWithJoints = 24;

bool IsAwake(const ColliderState& collider) { return collider.body && collider.body->isAwake; }

/// A walker takes a rise at its full pace, for this step only.
void TakeFooting(BodyState& walker) {
    const Vec3 velocity = FromBullet(walker.rigid.getLinearVelocity());
    // A walker already rising at the resting speed or more gets no footing, so a jump is not taken
    // for a climb.
    const std::optional<float> climb = velocity.y < kRestingSpeed ? FindClimbSpeed(walker) : std::nullopt;
    walker.hasFooting = climb.has_value();
    // An empty climb compares as less than zero, so this needs no separate check.
    if (walker.isDriven && climb > 0) walker.rigid.setLinearVelocity({velocity.x, *climb, velocity.z});
}

}  // namespace

void PhysicsWorld::Step(float seconds) {
    ++step;
    CatchUp();
    FindContacts(seconds);
    PutRestingToSleep(seconds);
    Solve(seconds);
    MoveBodies(seconds);
    // Events go out last, when the objects show their new poses and no loop over awake or stirred
    // is running.
    for (const ContactEvent& event : contacts.TakeEvents()) ContactHooks::Deliver(event);
}

void PhysicsWorld::FindContacts(float seconds) {
    contacts.pressing.clear();
    joints.FindLinks(step, seconds);
    for (ColliderState* collider : stirred) {
        const btTransform& pose = collider->solid.getWorldTransform();
        // A collider moved by its object rather than by the solver has no velocity of its own, so
        // one is inferred from the two poses. Its first move also asks for its pairs again.
        if (collider->poseAtLastStep && !collider->IsDynamic() && !(*collider->poseAtLastStep == pose)) {
            InferVelocity(collider->solid, *collider->poseAtLastStep, seconds);
            if (!std::exchange(collider->hasMoved, true)) collider->needsPairs = true;
        }
        collider->poseAtLastStep = pose;
        if (std::exchange(collider->needsPairs, false)) contacts.FindPairs(*collider);
    }
    // This is a second pass so that every stirred collider has its velocity and pairs before one
    // is examined.
    for (ColliderState* collider : stirred) contacts.Examine(*collider, step);

    // The list grows as contacts and joints bring in sleeping bodies.
    for (size_t i = 0; i < awake.size(); ++i) {
        // PutRestingToSleep uses the index as the body's number in its groups, so it must match
        // the place in awake.
        awake[i]->index = static_cast<int>(i);
        awake[i]->UpdateMass();
        for (ColliderState* collider : awake[i]->colliders) {
            contacts.Examine(*collider, step);
            SmoothSeams(*collider);
        }
        // Runs whenever the loop reaches the current end. If partners are added, the loop goes on
        // through them and asks again, until no more come.
        if (i + 1 == awake.size()) joints.EnlistPartners();
    }
}

void PhysicsWorld::PutRestingToSleep(float seconds) {
    // Bodies that touch or are joined sleep together or not at all.
    btUnionFind groups;
    groups.reset(static_cast<int>(awake.size()));
    for (const ContactPair* pair : contacts.pressing) {
        // Both sides must be awake bodies. A shared floor has none, so it does not tie separate
        // heaps into one group.
        if (IsAwake(pair->a) && IsAwake(pair->b)) groups.unite(pair->a.body->index, pair->b.body->index);
    }
    for (const auto& [joint, own, other] : joints.links) {
        if (own->isAwake && other->isAwake) groups.unite(own->index, other->index);
    }
    // Flags are kept at the root of each group, so one restless member keeps the whole group
    // awake. They must be complete before the next loop reads them. With steps of 0.02 seconds, a
    // body has to stay slow for about 25 steps.
    std::vector<bool> isRestless(awake.size());
    for (BodyState* body : awake) {
        const bool slow = body->rigid.getLinearVelocity().length() < kRestingSpeed &&
                          body->rigid.getAngularVelocity().length() < kRestingSpin;
        body->restSeconds = slow ? body->restSeconds + seconds : 0;
        if (body->restSeconds < kSecondsBeforeSleep) isRestless[groups.find(body->index)] = true;
    }
    for (BodyState* body : awake) {
        body->isAwake = isRestless[groups.find(body->index)];
        if (!body->isAwake) body->Stop();
    }
    // The flags were cleared directly above, so the list has to drop the same bodies here. It
    // waits until now because the indices refer to the full list.
    std::erase_if(awake, [](const BodyState* body) { return !body->isAwake; });
    // A pair stays while one side is awake, such as a box sliding over a floor.
    std::erase_if(contacts.pressing, [](const ContactPair* pair) { return !IsAwake(pair->a) && !IsAwake(pair->b); });
}

void PhysicsWorld::Solve(float seconds) {
    if (awake.empty()) return;
    std::vector<btCollisionObject*> bodies;
    for (BodyState* body : awake) {
        // Footing is judged before gravity is added, on the velocity that the last step left.
        if (body->body.IsWalker()) TakeFooting(*body);
        body->Accelerate(settings.gravity, seconds);
        bodies.push_back(&body->rigid);
    }
    std::vector<btPersistentManifold*> manifolds;
    for (ContactPair* pair : contacts.pressing) {
        pair->BeginSolving(ground);
        manifolds.push_back(pair->manifold);
    }
    std::vector<btTypedConstraint*> constraints = joints.MakeConstraints();

    solverSettings.m_timeStep = seconds;
    // Errors travel along a chain of joints only gradually from pass to pass, so joints get more
    // passes.
    solverSettings.m_numIterations = constraints.empty() ? kSolverPasses : kSolverPassesWithJoints;
    solver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                      static_cast<int>(manifolds.size()), constraints.data(), static_cast<int>(constraints.size()),
                      solverSettings, nullptr, nullptr);
    // Closes what BeginSolving opened, for the same pairs, once the solver is done with their
    // manifolds.
    for (ContactPair* pair : contacts.pressing) pair->EndSolving();
}

void PhysicsWorld::MoveBodies(float seconds) {
    for (BodyState* body : awake) {
        const bool walks = body->hasFooting && body->isDriven;
        body->Move(FindFreeSeconds(*body, seconds));
        if (walks) KeepFooting(*body, seconds);
    }
    for (ColliderState* collider : stirred) {
        // Flag and list are cleared together. The CatchUp below may stir the same colliders again
        // for the next step.
        collider->isStirred = false;
        // An inferred velocity counts for one step. Otherwise a platform that has stopped would go
        // on dragging what stands on it.
        collider->solid.setLinearVelocity({0, 0, 0});
        collider->solid.setAngularVelocity({0, 0, 0});
    }
    stirred.clear();

    // Parents are written first, because writing one also moves the objects below it. CatchUp,
    // told that the simulation did this, then restores children that were moved only by their
    // parent.
    std::ranges::stable_sort(awake, {}, &BodyState::depth);
    for (BodyState* body : awake) body->WriteObject();
    CatchUp(Mover::Simulation);
}

/// Sets a walker that has just moved back on the ground, which it would otherwise leave at every crest and down every
/// slope. It keeps none of the speed of a climb, so stopping is no hop and every jump is as high as another.
void PhysicsWorld::KeepFooting(BodyState& walker, float seconds) {
    constexpr float kSteepestFall = 1.2f;  // the tangent of the steepest footing
    const Vec3 velocity = FromBullet(walker.rigid.getLinearVelocity());
    // The farthest that the ground can drop away in this step. At a level speed of 5 and a step of
    // 0.02 seconds that is 5 * 1.2 * 0.02 = 0.12, and rising at 1 adds another 0.02.
    const float reach = (length(Flat(velocity)) * kSteepestFall + std::max(velocity.y, 0.f)) * seconds;
    std::optional<RayHit> below;
    for (const ColliderState* own : walker.colliders) {
        if (own->IsTrigger() || !own->hasShape || !own->shape->isConvex()) continue;
        // The collider has not caught up with the body yet.
        const Vec3 moved = walker.position - walker.body.GetPosition();
        btTransform pose = own->solid.getWorldTransform();
        pose.getOrigin() += ToBullet(moved);
        const Ray path{own->bounds.GetCenter() + moved, kDown};
        tree.ForEachAlong(path, reach, own->bounds.GetExtents(), [&](ColliderState& other) {
            if (other.IsTrigger() || !contacts.MayMeet(*own, other)) return;
            const auto& shape = static_cast<const btConvexShape&>(*own->shape);
            const auto hit = Sweep(shape, pose, kDown, reach, other.solid, Touched::IfInTheWay);
            if (hit && (!below || hit->distance < below->distance)) below = hit;
        });
    }
    const bool lands = below && below->normal.y >= kSteepestFooting;
    // Landing clears the vertical speed. Without ground only a rise is removed: 2 becomes 0, while
    // -3 stays and the fall goes on.
    walker.rigid.setLinearVelocity({velocity.x, lands ? 0 : std::min(velocity.y, 0.f), velocity.z});
    if (!lands) return;
    // The stored position and Bullet's transform have to shift by the same amount, or they would
    // disagree about where the walker is.
    walker.position.y -= below->distance;
    walker.rigid.translate({0, -below->distance, 0});
}

/// A fast body stops short, keeping its speed, where a ball inside it would strike something. The next step then finds
/// an ordinary contact.
float PhysicsWorld::FindFreeSeconds(BodyState& body, float seconds) {
    constexpr float kCoreShare = 0.7f;
    const Vec3 velocity = FromBullet(body.rigid.getLinearVelocity());
    const float reach = length(velocity) * seconds;
    float free = seconds;
    for (const ColliderState* own : body.colliders) {
        // Short moves are left to ordinary contacts. With a core radius of 0.5 and a step of 0.02
        // seconds, a speed of 10 covers 0.2 and is skipped, while 20 covers 0.4 and is tested.
        if (own->IsTrigger() || reach < own->coreRadius / 2) continue;
        const btSphereShape core(own->coreRadius * kCoreShare);
        const Vec3 start = FromBullet(own->solid.getWorldTransform() * own->coreCenter);
        tree.ForEachAlong({start, Normalized(velocity)}, reach, Vec3(core.getRadius()), [&](ColliderState& other) {
            if (other.IsTrigger() || !contacts.MayMeet(*own, other)) return;
            // Against another body the relative velocity counts, so two that fall side by side do
            // not hold each other up.
            const Vec3 closing = other.IsDynamic() ? velocity - other.body->body.GetVelocity() : velocity;
            const float speed = length(closing);
            if (speed * seconds < own->coreRadius / 2) return;
            const auto hit = Sweep(core, ToBullet(start, kNoRotation), closing / speed, speed * seconds, other.solid,
                                   Touched::Always);
            // Bodies that separate or slide along the surface are not stopped.
            if (!hit || dot(hit->normal, closing) >= 0) return;
            // With a gap, time is cut: 0.3 at a closing speed of 30 leaves 0.01 seconds. Without
            // one, cutting would freeze the body, so against something that is not dynamic it
            // loses the speed across the surface instead.
            if (hit->distance > 0) {
                free = std::min(free, hit->distance / speed);
            } else if (!other.IsDynamic()) {
                // That contact has had its turn, and only set the body spinning about one end.
                body.rigid.setLinearVelocity(ToBullet(ProjectOnPlane(body.body.GetVelocity(), hit->normal)));
            }
        });
    }
    return free;
}

}  // namespace fennick
