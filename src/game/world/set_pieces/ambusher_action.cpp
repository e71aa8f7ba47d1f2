/*
 * Drives the ambusher's body through a small state machine nested in the play state. A peek ends
 * in a dive once someone has been seen; from the hole it either leaps at a near target or, after a
 * quiet wait, peeks again; a leap leads back into the hole. Each entry starts a tween for the
 * height and orders the trapdoors, while the updates watch the clock and send events. The states
 * share the body's kill and die flags, so each entry sets both afresh.
 */
#include "game/world/set_pieces/ambusher_action.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/weapons/arms/weapon.h"
#include "game/world/hazards/portal_opener.h"
#include "game/world/set_pieces/ambusher.h"
#include "game/world/set_pieces/set_piece_body.h"

namespace fennick {
namespace {

using SetPieceBody::SetBool;
using SetPieceBody::SetInt;
using SetPieceBody::SetTrigger;

constexpr int kPoseCount = 3;

float SinceStart(float startTime) { return Time::GetGameTime() - startTime; }
int RandomPose() { return Random::Range(0, kPoseCount); }
// The event goes to the state that holds the action, and its number is that of the state to go to,
// matching the transitions laid in AmbusherAction's constructor.
void Send(const FSMAction& action, AmbusherAction::State event) {
    action.GetOwner()->SendEvent(static_cast<int>(event));
}

}  // namespace

AmbusherAction::AmbusherAction(const Ref<FSMState>& owner, Ambusher& ambusher)
    : FSMAction(owner, ambusher), ambusher(ambusher) {
    const Ref<FSMState> checking = ambusherFsm.AddState(static_cast<int>(State::Checking));
    const Ref<FSMState> ambushing = ambusherFsm.AddState(static_cast<int>(State::Ambushing));
    const Ref<FSMState> attacking = ambusherFsm.AddState(static_cast<int>(State::Attacking));
    checkAction = std::make_unique<CheckAction>(checking, ambusher);
    ambushAction = std::make_unique<AmbushAction>(ambushing, ambusher);
    attackAction = std::make_unique<AttackAction>(attacking, ambusher);
    checking->AddAction(*checkAction);
    ambushing->AddAction(*ambushAction);
    attacking->AddAction(*attackAction);
    // Checking has no way straight to Attacking: a victim seen while peeking first sends the body
    // down, and the leap can come only from the hole.
    checking->AddTransition(static_cast<int>(State::Ambushing), ambushing);
    ambushing->AddTransition(static_cast<int>(State::Checking), checking);
    ambushing->AddTransition(static_cast<int>(State::Attacking), attacking);
    attacking->AddTransition(static_cast<int>(State::Ambushing), ambushing);
}

AmbusherAction::~AmbusherAction() = default;

void AmbusherAction::OnEnter() {
    // A role without a weapon has nothing to make ready.
    if (const auto weapon = ambusher.GetCharacter()->characterWeaponManager->weapon) weapon->OnUpdate();
    ambusherFsm.Start(static_cast<int>(State::Checking));
}

void AmbusherAction::OnUpdate() {
    const Ref<Character>& body = ambusher.GetCharacter();
    // A dead body gets no ticks, so no state can time out or strike on its behalf.
    if (body && body->isAlive) ambusherFsm.TickFrame();
}

// All of the dive is set going on entry to Ambushing and carried by a tween, so it needs no
// further ticks from this machine.
void AmbusherAction::OnExit() { ambusherFsm.Start(static_cast<int>(State::Ambushing)); }

CheckAction::CheckAction(const Ref<FSMState>& owner, Ambusher& ambusher)
    : FSMAction(owner, ambusher), ambusher(ambusher) {}

void CheckAction::OnEnter() {
    constexpr float kRiseSeconds = 1;
    startTime = Time::GetGameTime();
    isFoundTarget = false;
    isCheering = false;
    Character& body = *ambusher.GetCharacter();
    body.SetCanKill(false);
    body.SetCanDie(false);
    if (body.protectionBarrier) body.protectionBarrier->SetActive(true);
    ambusher.portalOpener->Open();

    SetTrigger(body, CharacterAction::Jump);
    SetBool(body, CharacterAction::Jumping, true);
    SetInt(body, CharacterAction::RandomValue, RandomPose());
    body.Object().SetEuler({0, -180, 0});
    // Read back rather than set to -180, so it has the form that GetEuler gives. The first update
    // then finds the body already facing this way and draws a new direction.
    facingDirection = body.Object().GetEuler().y;
    body.Object().SetPosition(ambusher.hidingSpot->GetPosition());
    const Ref<Character> peeker = ambusher.GetCharacter();
    // The rise counts towards checkMinTime: with the default of 1 second, the peek may end just as
    // the body reaches its full height.
    Tweens::MoveY(body.Object(), ambusher.checkPosition->GetPosition().y, kRiseSeconds)
        .SetEase(Ease::InSine)
        .OnComplete(ambusher, [peeker] {
            SetBool(*peeker, CharacterAction::Jumping, false);
            SetInt(*peeker, CharacterAction::RandomValue, RandomPose());
            SetTrigger(*peeker, CharacterAction::Victory);
        });
}

void CheckAction::OnUpdate() {
    constexpr float kTurnDegreesPerSecond = 30;
    constexpr float kFacingTolerance = 0.5f;
    const bool peekedLongEnough = SinceStart(startTime) >= ambusher.checkMinTime;
    // The sighting is remembered, so someone who came near at 0.3 seconds and left again still
    // sends it down once checkMinTime is over. With nobody seen, it goes on peeking without limit.
    if (peekedLongEnough && isFoundTarget) {
        Send(*this, AmbusherAction::State::Ambushing);
        return;
    }
    Character& body = *ambusher.GetCharacter();
    if (peekedLongEnough && !isCheering) {
        // Once: replaying it every frame would freeze it on its first pose.
        isCheering = true;
        if (const Ref<Animator> animator = body.GetCharacterAnimator()) animator->Play("Victory");
    }
    if (ambusher.FindNear(ambusher.checkRadius)) isFoundTarget = true;

    const float yaw = body.Object().GetEuler().y;
    if (std::abs(std::remainder(yaw - facingDirection, 360.0f)) < kFacingTolerance) {
        facingDirection = static_cast<float>(Random::Range(0, 360));
    }
    // The remainder gives the shorter way round: from yaw 350 to 10 the difference of -340 becomes
    // a turn of +20. The clamp below allows 0.6 degrees in a frame of 0.02 seconds, and takes a
    // smaller rest whole, so it can't overshoot.
    const float turn = std::remainder(facingDirection - yaw, 360.0f);
    const float step =
        std::clamp(turn, -kTurnDegreesPerSecond * Time::GetDelta(), kTurnDegreesPerSecond * Time::GetDelta());
    body.Object().SetEuler({0, yaw + step, 0});
}

void CheckAction::OnExit() {
    const Character& body = *ambusher.GetCharacter();
    // Just the barrier goes. The body still can't die, and AmbushAction sets that flag again on
    // entry.
    if (body.protectionBarrier) body.protectionBarrier->SetActive(false);
}

AmbushAction::AmbushAction(const Ref<FSMState>& owner, Ambusher& ambusher)
    : FSMAction(owner, ambusher), ambusher(ambusher) {}

void AmbushAction::OnEnter() {
    constexpr float kDropSeconds = 0.4f;
    constexpr float kCloseDelay = 0.4f;
    startTime = Time::GetGameTime();
    // Holds back both the attack and the timeout until the drop is over. Otherwise a new state
    // could start its own height tween while this one still runs.
    isLanded = false;
    target = nullptr;
    Character& body = *ambusher.GetCharacter();
    body.SetCanDie(false);
    body.SetCanKill(false);
    SetInt(body, CharacterAction::RandomValue, -1);
    SetTrigger(body, CharacterAction::Jump);
    const Ref<Character> diver = ambusher.GetCharacter();
    Tweens::MoveY(body.Object(), ambusher.hidingSpot->GetPosition().y, kDropSeconds)
        .SetEase(Ease::InSine)
        .OnComplete(ambusher, [this, diver] {
            SetBool(*diver, CharacterAction::Jumping, false);
            // The tween moved only the height. The body is a child of the hiding spot since
            // PutInHole, so a local zero puts it exactly there on every axis.
            diver->Object().SetLocalPosition(kZero);
            isLanded = true;
        });
    ambusher.portalOpener->Open();
    // As long as the drop, so the doors don't start to close on a body still on its way down.
    ambusher.portalOpener->Close(kCloseDelay);
}

void AmbushAction::OnUpdate() {
    if (!isLanded) return;
    // Looked up before the clock, so a victim who is there as time runs out is still attacked. The
    // clock started with the dive: of the default 5 seconds, 0.4 go on the drop and about 4.6 on
    // watching.
    target = ambusher.FindNear(ambusher.ambushRadius);
    if (target) {
        SceneObject& body = ambusher.GetCharacter()->Object();
        const Vec3 toTarget = target->GetPosition() - body.GetPosition();
        // The height is left out so that the body turns without tilting.
        body.SetForward({toTarget.x, 0, toTarget.z});
        Send(*this, AmbusherAction::State::Attacking);
    } else if (SinceStart(startTime) >= ambusher.ambushMaxTime) {
        Send(*this, AmbusherAction::State::Checking);
    }
}

AttackAction::AttackAction(const Ref<FSMState>& owner, Ambusher& ambusher)
    : FSMAction(owner, ambusher), ambusher(ambusher) {}

// The leap takes 0.35 + 0.2 = 0.55 seconds. With the default times the blow comes at 0.3, still in
// the air, the body can be killed from 0.55, and at 2 it heads back down, where AmbushAction makes
// it safe again.
void AttackAction::OnEnter() {
    constexpr float kLeap = 1.5f;
    constexpr float kRiseSeconds = 0.35f, kLandSeconds = 0.2f;
    constexpr float kCloseDelay = 0.1f;
    startTime = Time::GetGameTime();
    hasNotAttacked = true;
    Character& body = *ambusher.GetCharacter();
    body.SetCanDie(false);
    body.SetCanKill(true);
    SetBool(body, CharacterAction::Jumping, true);
    SetInt(body, CharacterAction::RandomValue, RandomPose());

    const float ground = ambusher.GetPosition().y;
    const Ref<Character> leaper = ambusher.GetCharacter();
    Tweens::Chain(ambusher)
        .Then(Tweens::MoveY(body.Object(), ground + kLeap, kRiseSeconds).SetEase(Ease::OutCirc))
        .Then(Tweens::MoveY(body.Object(), ground, kLandSeconds).SetEase(Ease::InCirc))
        .OnComplete(ambusher, [leaper] {
            SetBool(*leaper, CharacterAction::Jumping, false);
            leaper->SetCanDie(true);
        });
    PortalOpener& doors = *ambusher.portalOpener;
    doors.Open();
    doors.Close(doors.GetOpenTime() + kCloseDelay);
}

void AttackAction::OnUpdate() {
    const float since = SinceStart(startTime);
    // Checked before the end of the attack, so one long frame that passes both times still gives
    // the blow. The flag keeps it to one per leap.
    if (hasNotAttacked && since >= ambusher.attackDelayTime) {
        hasNotAttacked = false;
        ambusher.GetCharacter()->Attack();
    }
    if (since >= ambusher.attackTime) Send(*this, AmbusherAction::State::Ambushing);
}

void AttackAction::OnExit() { SetInt(*ambusher.GetCharacter(), CharacterAction::RandomValue, -1); }

}  // namespace fennick
