/*
 * Runs a family member's anger: the chase, the attack at its end, and the accident that sets off a
 * new chase. The states share the target in AiController, where none means the chase is over. A
 * chase that gets close leads to an attack, which turns to the pet and either misses or catches
 * it. A catch locks the controls, plays the slap, closes the loading mask and gives the controls
 * back once it has opened.
 */
#include "game/household/family/angry_states.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/house/mode/ui_loading_with_anim.h"
#include "game/house/persistence/brisel_helper.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/household/interaction/interact_event_controller.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/naughty/naughty_system.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room_manager.h"

namespace fennick {

namespace {

constexpr float kPathRefreshSeconds = 0.1f;
constexpr float kFloorProbeLength = 10;
/// The probe starts this far up, because a target that stands on the floor may have sunk a hair into it.
constexpr float kFloorProbeLift = 0.1f;
constexpr float kMeshSearchDistance = 12;

constexpr float kTurnSeconds = 0.5f;
constexpr float kScoldSeconds = 0.8f;
constexpr float kSlapToHurtSeconds = 0.2f;
constexpr float kDarkSeconds = 0.5f;
/// Shorter than the dark, so that the look is level before the mask opens.
constexpr float kLevelLookSeconds = 0.4f;

/// Opens the mask after a catch, and lets the player go on.
void ReleasePet() {
    // Undoes the two locks that Catch set, but only in the mask's callback, so the player cannot
    // move while the view is covered.
    const Ref<RudozoVidur> house = RudozoVidur::Instance;
    UiLoadingWithAnim::Instance->Disappear({house, [house] {
                                                house->player->targetPlayer->SetCanMove(true);
                                                house->ToggleCanvasControl(true);
                                                house->uiBrain->ShowPrankBooster();
                                            }});
}

}  // namespace

void HumanChaseState::OnEnter() {
    // OnUpdate measures against this copy, which stays set for the rest of the frame even when the
    // shared target is cleared.
    chaseTarget = context.chaseTarget;
    isTargetReached = false;
    chaseTimer = 0;
    Feel(HumanEmotion::ANGRY);
    human.onChaseBegin.Raise();
}

void HumanChaseState::OnUpdate() {
    const D_AiStat& stats = *context.dataRole;
    // Set every frame, so a flinch holds the member still and the chase goes on afterwards. It
    // also lifts the stop that an attack or accident left on the agent.
    agent.SetStopped(context.isDamage);
    agent.speed = stats.chaseSpeed;
    RefreshPath();

    const float gap = distance(context.attackPoint->GetPosition(), chaseTarget->GetPosition());
    if (gap <= stats.attackRange) isTargetReached = true;
    if (gap > stats.naughtyDetectRange) {
        // The time adds up and is not reset when the pet comes back into range. With a chaseTime
        // of 3, two seconds away, a return and one more second away end the chase.
        chaseTimer += Time::GetDelta();
        if (chaseTimer >= stats.chaseTime) context.SetChaseTarget(nullptr);
    }
}

HumanState::Key HumanChaseState::GetNextState() {
    // Checked first, so a lost target wins over one that was reached.
    if (!context.chaseTarget) return human.GetFallbackState();
    return isTargetReached ? Key::Attack : StateKey;
}

// Ten times a second, aims for the floor beneath the target, so that a pet up on furniture still
// gives a point the agent can walk to. If the ray finds no floor or no navigable point is near,
// the previous destination stands.
void HumanChaseState::RefreshPath() {
    chaseScanTimer += Time::GetDelta();
    if (chaseScanTimer < kPathRefreshSeconds) return;
    chaseScanTimer = 0;
    const Ray probe{chaseTarget->GetPosition() + kUp * kFloorProbeLift, kDown};
    const std::optional<RayHit> floor = Physics::CastRay(probe, kFloorProbeLength, {context.dataRole->whatIsFloor});
    if (!floor) return;
    if (const auto point = Navigation::FindNearestPoint(floor->point, kMeshSearchDistance))
        agent.SetDestination(*point);
}

void HumanAttackState::OnEnter() {
    Feel(HumanEmotion::ANGRY);
    isAttackDone = false;
    hasCaught = false;
    // A copy of its own, so that the second turn, in Catch, still has something to face if the
    // shared target is gone by then.
    chaseTarget = context.chaseTarget;
    agent.SetStopped(true);
    TurnToTarget();
    // Only this first turn leads to Attack. The turn that Catch starts has no such callback, so
    // the attack does not repeat.
    turn.OnComplete(this, [this] { Attack(); });
}

void HumanAttackState::OnExit() {
    turn.Kill();
    Feel(HumanEmotion::DEFAULT);
}

void HumanAttackState::TurnToTarget() {
    const Vec3 direction = Flat(Normalized(chaseTarget->GetPosition() - human.GetPosition()));
    turn = Tweens::Rotate(human.Object(), LookRotation(direction), kTurnSeconds).SetEase(Ease::Linear);
}

bool HumanAttackState::ScanTargetInRage() const {
    // Wider than the range that began the attack. With the defaults of 1.5 and 4, a pet that has
    // run to 3 units during the turn is still caught; at 5 it gets away.
    return distance(context.attackPoint->GetPosition(), chaseTarget->GetPosition()) <= context.dataRole->attackAoe;
}

void HumanAttackState::Attack() {
    if (ScanTargetInRage()) {
        Catch();
    } else {
        Finish();
    }
}

// From here on the catch runs to its end whatever befalls the member, so that the controls always come back.
void HumanAttackState::Catch() {
    hasCaught = true;
    RudozoVidur& house = *RudozoVidur::Instance;
    house.roomManager->familyController->StopChase(context);
    house.ToggleCanvasControl(false);
    house.player->targetPlayer->SetCanMove(false);
    house.player->LookTo(context.head, false);
    TurnToTarget();
    human.onCatch.Raise();
    BriselHelper::CoroutineDelayedCall(context, kScoldSeconds, [this] { Slap(); });
}

void HumanAttackState::Slap() {
    const float animationSeconds = context.dataRole->atkAnimTime;
    // With an atkAnimTime of 0.2, the slap lands after about 0.07 seconds, the hurt follows at
    // about 0.27, and the mask is called at 0.2.
    const float landingSeconds = animationSeconds / 3;
    const Ref<InteractEventController> events = InteractManager::Instance->eventController;
    Log::Info("ATTACK ANIM");
    context.animator->SetTrigger(BriselStringHelper::ANIM_PARAM_ISATTACK);
    human.onSlap.Raise();

    BriselHelper::CoroutineDelayedCall(context, landingSeconds, [events] { events->OnAttackSucceed.Raise(); });
    BriselHelper::CoroutineDelayedCall(context, landingSeconds + kSlapToHurtSeconds,
                                       [events] { events->OnCatDamaged.Raise(); });
    const Callback onDark(this, [this] {
        Finish();
        // The pet looked up into the member's face; behind the mask it lowers its eyes, as it does after a faint,
        // so that play does not go on with the view on the ceiling.
        PetExtraControl& pet = *RudozoVidur::Instance->player;
        pet.LookTo(pet.Object().GetForward(), kLevelLookSeconds, false);
        // Waits on the house, not on the member, so the release does not hang on what becomes of
        // the member.
        BriselHelper::CoroutineDelayedCall(*RudozoVidur::Instance, kDarkSeconds, ReleasePet);
    });
    BriselHelper::CoroutineDelayedCall(context, animationSeconds, [onDark] {
        Log::Info("APPEAR LOADING");
        UiLoadingWithAnim::Instance->Appear(onDark);
    });
}

// Ends both outcomes: a miss comes here at once, a catch only when the mask is closed.
void HumanAttackState::Finish() {
    context.SetChaseTarget(nullptr);
    isAttackDone = true;
}

void HumanAccidentState::OnEnter() {
    Feel(HumanEmotion::DAMAGE);
    isElectrocuting = true;
    currentTimer = 0;
    agent.SetStopped(true);
}

void HumanAccidentState::OnUpdate() {
    // The flinch from the same throw lets the agent go when it ends.
    agent.SetStopped(true);
    currentTimer += Time::GetDelta();
    // Counts from the latest entry, since OnEnter resets the timer; with the default, the flag
    // drops after 1.5 seconds.
    if (currentTimer >= context.dataRole->accidentDuration) isElectrocuting = false;
}

// Also runs when the accident is cut short, by a collapse or by another prank. Callers that want
// no chase must clear the target after the state change, as Collapse does.
void HumanAccidentState::OnExit() {
    Feel(HumanEmotion::DEFAULT);
    context.humanRelated->TurnOffAccidentEffect();
    context.PlayAnimIdle();
    context.SetChaseTarget(NaughtySystem::Instance->player);
}

}  // namespace fennick
