/*
 * Handles a creature's body while it is carried and thrown, and returns it to walking afterwards.
 * Interact halts any recovery and records the first pick-up of each name; Trigger starts a throw;
 * EnterCollision delivers the effect or, on a floor, schedules StandUp. StandUp brings the body to
 * the height of the navigation mesh and gives control back to the creature's own agent.
 */
#include "game/household/objects/vobbi_object.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/house/keepsakes/ui_acquire_memento.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/persistence/brisel_helper.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/screens/ui_brain.h"
#include "game/household/creatures/vobbi.h"

namespace fennick {
namespace {

constexpr float kLieSeconds = 1;
constexpr float kRiseSeconds = 0.4f;
constexpr float kTurnSeconds = 0.5f;
/// Far enough for a creature that lies on its side, with its feet off the floor.
constexpr float kMeshSearchDistance = 0.75f;

}  // namespace

CONTENT_TYPE(VobbiObject);

void VobbiObject::Describe(Schema<VobbiObject>& schema) {
    schema.Extends<EffectThrowableObject>();
    schema.Required("vobbi", &VobbiObject::vobbi);
    schema.Field("onAcquiredFirstTime", &VobbiObject::onAcquiredFirstTime);
}

void VobbiObject::Interact() {
    // A recovery in progress must stop first, or the creature would stand up and walk off while it
    // is held.
    pendingStandUp.Stop();
    Tweens::Kill(vobbi->Object());
    vobbi->ChangeState(StateVobbi::IDLE);
    StopListening();
    ThrowableObject::Interact();

    const std::string& name = vobbi->dataVobbi->name;
    if (BriselDataManager::GetAcquiredVobbi(name)) return;
    BriselDataManager::SetAcquiredVobbi(name);
    UiBrain::Instance->uiAcquireMemento->Display(TypeMemento::VOBBI, name);
    onAcquiredFirstTime.Raise();
}

void VobbiObject::Trigger(Vec3 force) {
    isHitEnvironmentFirst = false;
    EffectThrowableObject::Trigger(force);
    isHolding = false;
}

void VobbiObject::EnterCollision(const Collision& collision) {
    LogContact(collision);
    if (collision.collider->HasTag(BriselStringHelper::TAG_PLAYER)) return;
    if (collision.Object().HasTag("Floor")) {
        pendingStandUp = BriselHelper::CoroutineDelayedCall(*this, kLieSeconds, [this] { StandUp(); });
        StopListening();
    } else if (!isHitEnvironmentFirst) {
        // A hit that delivers nothing uses the throw up: later hits deliver nothing either, until
        // Trigger resets the flag. Floors are still handled above.
        isHitEnvironmentFirst = !Deliver(collision);
    }
}

void VobbiObject::StandUp() {
    // Off the mesh it stays a loose body, which the pet can knock about or throw again.
    const auto ground = Navigation::FindNearestPoint(vobbi->GetPosition(), kMeshSearchDistance);
    if (!ground) return;

    // Kinematic first, so gravity does not pull against the tweens.
    rigidbody->SetKinematic(true);
    Tweens::MoveY(vobbi->Object(), ground->y, kRiseSeconds).SetEase(Ease::Linear);
    Tweens::Rotate(vobbi->Object(), kNoRotation, kTurnSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
        // The rise takes 0.4 seconds and the turn 0.5, so the height is settled by the time the
        // agent is warped there to patrol.
        vobbi->agent->Warp(vobbi->GetPosition());
        vobbi->ChangeState(StateVobbi::RANDOM_PATROL);
    });
}

}  // namespace fennick
