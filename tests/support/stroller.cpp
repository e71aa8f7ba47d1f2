/*
 * Walks a figure round its stops in an endless sequence, until a fast enough collision stops the
 * sequence and leaves the limbs to physics. The knock-out happens once and is not undone.
 */
#include "support/stroller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"

namespace fennick {

CONTENT_TYPE(Stroller);

void Stroller::Describe(Schema<Stroller>& schema) {
    schema.Required("stops", &Stroller::stops);
    schema.Required("bonk", &Stroller::bonk);
    schema.Required("poof", &Stroller::poof);
}

void Stroller::OnFirstFrame() { Run(Stroll()); }

Sequence Stroller::Stroll() {
    const Ref<NavAgent> agent = Find<NavAgent>();
    const Ref<Animator> animator = Object().FindInChildren<Animator>();
    for (;; ++stopsReached) {
        animator->SetBool("Walk", false);
        co_await Seconds(0.5f);
        animator->SetBool("Walk", true);
        // The count of stops reached also picks the next one: with three stops, a count of 4 leads
        // to index 1.
        agent->SetDestination(stops[stopsReached % stops.size()]);
        co_await Until([&] { return agent->GetRemainingDistance() < 0.1f; });
    }
}

void Stroller::OnCollisionBegin(const Collision& collision) {
    constexpr float kKnockOutSpeed = 10;
    if (knockedOut || length(collision.relativeVelocity) < kKnockOutSpeed) return;
    knockedOut = true;
    // Ends the stroll, which would otherwise go on steering the agent that is disabled below.
    StopSequences();
    Audio::PlayAt(bonk, collision.point);
    Spawn(poof, {.position = collision.point});

    Find<NavAgent>()->SetEnabled(false);
    Find<Collider>()->SetEnabled(false);
    const Ref<Animator> animator = Object().FindInChildren<Animator>();
    // While enabled, the animator would keep posing the limbs that physics is about to move.
    animator->SetEnabled(false);
    for (const Ref<RigidBody>& limb : animator->Object().FindAllInChildren<RigidBody>()) {
        limb->SetKinematic(false);
        // The blast starts below the point of contact, so it throws limbs upwards too. As a change
        // of velocity, it ignores their mass.
        limb->AddExplosion(7, collision.point - kUp, 5, ForceMode::VelocityChange);
    }
}

}  // namespace fennick
