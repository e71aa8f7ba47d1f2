/*
 * Alternates the teaser between naps in the hole and taunts on the floor, by a machine that runs
 * inside the play state. A chance roll picks the first state and ends each nap; a taunt ends by
 * the clock. The taunt moves the body's visual with tweens, out by a leap and back by a dive, and
 * a shared handle keeps the two from overlapping. The body can be killed from the leap until the
 * next nap begins.
 */
#include "game/world/set_pieces/teaser_action.h"

#include "base/random.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/world/hazards/portal_opener.h"
#include "game/world/set_pieces/set_piece_body.h"
#include "game/world/set_pieces/teaser.h"

namespace fennick {
namespace {

using SetPieceBody::SetBool;
using SetPieceBody::SetInt;
using SetPieceBody::SetTrigger;

/// Seconds out on the floor before it may think of hiding.
constexpr float kLeastTauntSeconds = 1;
/// Seconds that the dive back into the hole takes, after which the nap begins.
constexpr float kHideSeconds = 0.8f;

// Tweens move this part, so the root can stay on the floor while the visible body leaps. Without a
// scaleObject the root itself is moved.
SceneObject& Visual(Character& body) { return body.scaleObject ? *body.scaleObject : body.Object(); }

float SinceStart(float startTime) { return Time::GetGameTime() - startTime; }

}  // namespace

TeaserAction::TeaserAction(const Ref<FSMState>& owner, Teaser& teaser) : FSMAction(owner, teaser), teaser(teaser) {}

TeaserAction::~TeaserAction() = default;

void TeaserAction::OnEnter() {
    // Play can be entered more than once; the machine is built the first time and just restarted
    // after that.
    if (!sleepAction) {
        const Ref<FSMState> taunt = teaserFsm.AddState(static_cast<int>(State::Taunt));
        const Ref<FSMState> sleeping = teaserFsm.AddState(static_cast<int>(State::Sleeping));
        tauntAction = std::make_unique<TauntAction>(taunt, teaser);
        sleepAction = std::make_unique<SleepAction>(sleeping, teaser);
        taunt->AddAction(*tauntAction);
        sleeping->AddAction(*sleepAction);
        // An event here bears the name of the state being left: SleepAction sends Sleeping to
        // start a taunt, and TauntAction sends Taunt to start a nap.
        sleeping->AddTransition(static_cast<int>(State::Sleeping), taunt);
        taunt->AddTransition(static_cast<int>(State::Taunt), sleeping);
    }
    teaserFsm.Start(static_cast<int>(Random::Value() <= teaser.chanceToShowUp ? State::Taunt : State::Sleeping));
}

void TeaserAction::OnUpdate() {
    const Ref<Character>& body = teaser.GetCharacter();
    if (!body || !body->isAlive) return;
    teaserFsm.TickFrame();
    // After the tick, so it overrules whatever a state has just set.
    body->SetCanKill(false);
}

SleepAction::SleepAction(const Ref<FSMState>& owner, Teaser& teaser) : FSMAction(owner, teaser), teaser(teaser) {}

void SleepAction::OnEnter() {
    enterSleepTime = Time::GetGameTime();
    teaser.GetCharacter()->SetCanDie(false);
}

void SleepAction::OnUpdate() {
    if (SinceStart(enterSleepTime) <= teaser.timeSleep) return;
    if (Random::Value() <= teaser.chanceToShowUp) {
        GetOwner()->SendEvent(static_cast<int>(TeaserAction::State::Sleeping));
    } else {
        // A failed roll starts another full nap. With the defaults it rolls about every 2 seconds
        // at even odds, so it sleeps two naps on average.
        OnEnter();
    }
}

TauntAction::TauntAction(const Ref<FSMState>& owner, Teaser& teaser) : FSMAction(owner, teaser), teaser(teaser) {}

void TauntAction::OnEnter() {
    constexpr float kLeap = 1.5f;
    constexpr float kRiseSeconds = 0.35f, kLandSeconds = 0.2f;
    constexpr float kCloseDelay = 0.1f;
    x = 0;
    startTime = Time::GetGameTime();
    isStartedTaunting = false;
    // A tween left from an earlier taunt would fight the new leap over the height.
    sequence.Kill();

    Character& body = *teaser.GetCharacter();
    SetInt(body, CharacterAction::RandomValue, -1);
    SetTrigger(body, CharacterAction::Jump);
    body.SetCanDie(true);

    SceneObject& visual = Visual(body);
    const float ground = teaser.GetPosition().y;
    // Read before the root moves, since that can carry the visual along. The root then goes to the
    // floor below this point, and the visual is put back in the hole to leap from there.
    const Vec3 seen = visual.GetPosition();
    body.Object().SetPosition({seen.x, ground, seen.z});
    visual.SetPosition(teaser.hidingSpot->GetPosition());
    const Ref<Character> jumper = teaser.GetCharacter();
    sequence = Tweens::Chain(teaser)
                   .Then(Tweens::MoveY(visual, ground + kLeap, kRiseSeconds).SetEase(Ease::OutCirc))
                   .Then(Tweens::MoveY(visual, ground, kLandSeconds).SetEase(Ease::InCirc))
                   .OnComplete(teaser, [this, jumper] {
                       SetBool(*jumper, CharacterAction::Jumping, false);
                       SetInt(*jumper, CharacterAction::TauntOption, Random::Range(0, 2));
                       SetTrigger(*jumper, CharacterAction::Taunt);
                       // An empty handle tells GoToHide that the leap is over.
                       sequence = {};
                   });

    PortalOpener& doors = *teaser.portalOpener;
    doors.Open();
    doors.Close(doors.GetOpenTime() + kCloseDelay);
}

void TauntAction::OnUpdate() {
    const float taunted = SinceStart(startTime);
    if (taunted < kLeastTauntSeconds) return;
    // With the default of 2 seconds, the dive starts at 2 and the nap at 2.8. The dive's tweens
    // take 0.3 + 0.4 = 0.7 seconds, so they end just before the change of state.
    if (taunted >= teaser.timeStayOnGround) {
        GoToHide();
    } else {
        isStartedTaunting = true;
    }
    if (taunted >= teaser.timeStayOnGround + kHideSeconds) {
        GetOwner()->SendEvent(static_cast<int>(TeaserAction::State::Taunt));
    }
}

void TauntAction::GoToHide() {
    constexpr float kHop = 1.2f;
    constexpr float kRiseSeconds = 0.3f, kFallSeconds = 0.4f;
    constexpr float kOpenDelay = 0.2f, kCloseDelay = 0.3f;
    // Called on every frame once the stay is over, but dives once per taunt. A leap still running
    // puts the dive off to a later frame, as the count hasn't gone up yet.
    if (x > 0 || sequence.IsAlive()) return;
    ++x;

    Character& body = *teaser.GetCharacter();
    SetInt(body, CharacterAction::RandomValue, -1);
    SetTrigger(body, CharacterAction::Jump);
    SceneObject& visual = Visual(body);
    const Ref<Character> jumper = teaser.GetCharacter();
    const Ref<SceneObject> hole = teaser.hidingSpot;
    sequence = Tweens::Chain(teaser)
                   .Then(Tweens::MoveY(visual, visual.GetPosition().y + kHop, kRiseSeconds).SetEase(Ease::OutSine))
                   .Then(Tweens::MoveY(visual, hole->GetPosition().y, kFallSeconds).SetEase(Ease::InSine))
                   .OnComplete(teaser, [this, jumper, hole] {
                       SetBool(*jumper, CharacterAction::Jumping, false);
                       // Root and visual meet again in the hole: the root moves there first, then
                       // the visual's own offset is cleared, which would otherwise add to the
                       // root's new place.
                       jumper->Object().SetPosition(hole->GetPosition());
                       if (jumper->scaleObject) jumper->scaleObject->SetLocalPosition(kZero);
                       sequence = {};
                   });

    PortalOpener& doors = *teaser.portalOpener;
    // The delay lies within the 0.3 seconds of the hop, so the doors are called open before the
    // fall begins.
    doors.Open(kOpenDelay);
    doors.Close(doors.GetOpenTime() + kCloseDelay);
}

}  // namespace fennick
