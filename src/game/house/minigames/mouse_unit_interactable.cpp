/*
 * Takes one mouse through its cycle of resting in its slot, running over the navigation mesh,
 * being held or thrown, and hopping home. SetUp comes first, since it stores the zone that Move
 * draws from and the parent that Return goes back to. Activate starts the runs, OnFrame times
 * them, Interact breaks them off, and OnCollisionBegin decides whether a landing resumes the run
 * or counts as a catch. The agent's enabled state and `activated` tell the states apart: both on
 * while it runs, only `activated` while it is held or in flight, neither at home.
 */
#include "game/house/minigames/mouse_unit_interactable.h"

#include "base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "game/house/minigames/mouse_chase_interactable.h"
#include "game/house/minigames/move_zone.h"
#include "game/house/sound/sound_player.h"
#include "game/household/interaction/interact_manager.h"

namespace fennick {
namespace {

constexpr int kMoveAttempts = 10;
/// How far from a point of the zone the mesh may lie.
constexpr float kMeshSearch = 2;
constexpr float kArrivedDistance = 0.5f;
/// A mouse that lands this close to the mesh runs on.
constexpr float kLandingSearch = 1;
constexpr float kCatchHopHeight = 2;
constexpr float kCatchSeconds = 0.6f;

}  // namespace

CONTENT_TYPE(MouseUnitInteractable);

void MouseUnitInteractable::Describe(Schema<MouseUnitInteractable>& schema) {
    schema.Extends<ThrowableObject>();
    schema.Field("OnCaught", &MouseUnitInteractable::OnCaught);
    schema.Required("agent", &MouseUnitInteractable::agent);
    schema.Required("soundPlayer", &MouseUnitInteractable::soundPlayer);
}

void MouseUnitInteractable::SetUp(const Ref<MoveZone>& zone, Vec2 interval) {
    moveZone = zone;
    moveInterval = interval;
    // The parent at the time of the call is taken as the slot, so SetUp must run while the mouse
    // still sits there.
    holder = Object().GetParent();
    Return(true);
}

void MouseUnitInteractable::Activate() {
    // A hop home that is still under way would otherwise go on moving the object against the
    // agent.
    ClearTween();
    activated = true;
    agent->SetEnabled(true);
    ToggleInteractable(true);
    Move();
}

void MouseUnitInteractable::Move() {
    destination.reset();
    // Each attempt may cast ten rays in the zone, so a zone without ground costs 100 rays a call.
    for (int attempt = 0; attempt < kMoveAttempts && !destination; ++attempt) {
        const Vec3 candidate = moveZone->GetRandomPos();
        // The zone answers zero when it found no ground, and that is no place to run to.
        if (candidate == kZero) continue;
        destination = Navigation::FindNearestPoint(candidate, kMeshSearch, agent->areas);
    }
    // Without a point of the mesh it stays where it is, even halfway through a run, and tries again at the next one.
    if (destination) {
        agent->SetDestination(*destination);
        soundPlayer->PlaySound();
    } else {
        agent->ClearPath();
        soundPlayer->StopSound();
    }
    // Set even when no point was found. At game time 20 with an interval of 1 to 3, the next run
    // falls between 21 and 23, whether or not this one has arrived.
    moveTime = Time::GetGameTime() + Random::Range(moveInterval.x, moveInterval.y);
}

void MouseUnitInteractable::OnFrame() {
    if (!agent->IsEnabled()) return;
    if (destination && distance(GetPosition(), *destination) < kArrivedDistance) {
        destination.reset();
        soundPlayer->StopSound();
    }
    if (Time::GetGameTime() > moveTime) Move();
}

void MouseUnitInteractable::Interact() {
    ThrowableObject::Interact();
    // With the agent off, OnFrame starts no more runs and OnCollisionBegin begins to react to
    // landings.
    agent->SetEnabled(false);
    soundPlayer->StopSound();
}

void MouseUnitInteractable::OnCollisionBegin(const Collision& collision) {
    ThrowableObject::OnCollisionBegin(collision);
    if (agent->IsEnabled() || !activated) return;
    SceneObject& other = collision.Object();
    // The mouse's own layer is the one looked at for a catch, so the game box must share it. Any
    // other layer counts as a place to land.
    if (other.GetLayer() != naturalCollider->Object().GetLayer()) {
        // Too far from the mesh, the mouse stays as thrown until its next collision.
        if (Navigation::FindNearestPoint(GetPosition(), kLandingSearch, agent->areas)) {
            rigidbody->SetKinematic(true);
            Activate();
        }
    } else if (other.Find<MouseChaseInteractable>()) {
        rigidbody->SetKinematic(true);
        Return(false);
    }
}

void MouseUnitInteractable::Return(bool forced) {
    InteractManager* const manager = InteractManager::Instance.Get();
    if (manager && manager->rightHand.inHandObject == this) manager->rightHand.EmptyHand();
    ClearTween();
    agent->SetEnabled(false);
    activated = false;
    isInteractable = false;
    DrawInWorld();
    // The parent comes before the pose, because the zero position and rotation are meant relative
    // to the slot.
    Object().SetParent(holder);
    if (forced) {
        Object().SetLocalPosition(kZero);
        Object().SetLocalRotation(kNoRotation);
    } else {
        // A forced return, such as the one in SetUp, raises nothing and so never counts as a
        // catch.
        OnCaught.Raise();
        jumpTween = Tweens::Jump(Object(), kZero, kCatchHopHeight, 1, kCatchSeconds, Space::Local);
        turnTween = Tweens::Rotate(Object(), kNoRotation, kCatchSeconds, Space::Local);
    }
    soundPlayer->StopSound();
}

void MouseUnitInteractable::ClearTween() {
    jumpTween.Complete();
    turnTween.Complete();
}

}  // namespace fennick
