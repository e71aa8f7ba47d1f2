/*
 * Plays a looping swipe demonstration while the game is in its play state. The component hangs an
 * action on that state; entering the state builds one paused tween chain and starts a sequence
 * that replays it, and leaving stops both and hides the text. ResetHand defines the pose that each
 * pass starts from: left of the anchor, enlarged and transparent.
 */
#include "game/screens/controls/tutorial_how_to_kill.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"

namespace fennick {
namespace {

/// In layout units, to either side of the hand's anchor.
constexpr float kSwipeReach = 200;
// Scale stands for height: 3 is the hand held off the screen, 1 is the hand touching it.
constexpr float kLiftedScale = 3;
constexpr float kLandSeconds = 0.7f;
constexpr float kPressSeconds = 0.3f;
constexpr float kSwipeSeconds = 1;
constexpr float kRestSeconds = 2;

bool WasPrimaryPointerReleased() {
    const std::vector<Touch>& touches = Input::GetTouches();
    // The empty test must come first, since front() on an empty vector is undefined.
    return !touches.empty() && touches.front().IsOver();
}

}  // namespace

CONTENT_TYPE(Tutorial_HowToKill);

void Tutorial_HowToKill::Describe(Schema<Tutorial_HowToKill>& schema) {
    // After the game manager, which makes the states.
    schema.Order(1);
    schema.Required("handRectTransform", &Tutorial_HowToKill::handRectTransform);
    schema.Required("handImg", &Tutorial_HowToKill::handImg);
    schema.Required("text", &Tutorial_HowToKill::text);
}

void Tutorial_HowToKill::OnCreate() {
    // Without a game manager there is no play state to attach to, and no action is made.
    if (!GameManager::Instance) return;
    const Ref<FSMState> play = GameManager::Instance->GameStateController->inGameState;
    action = std::make_unique<ShowHowToKillAction>(play, *this);
    // The state is handed a reference, while this component owns the action through its
    // unique_ptr.
    play->AddAction(*action);
}

ShowHowToKillAction::ShowHowToKillAction(const Ref<FSMState>& state, Tutorial_HowToKill& tutorial)
    : FSMAction(state, tutorial), tutorialHowToKill(tutorial) {}

void ShowHowToKillAction::OnEnter() {
    const Ref<SceneObject> hand = tutorialHowToKill.handRectTransform->Object();
    const Ref<Image> picture = tutorialHowToKill.handImg;
    // The tweens below give only their end values, so the hand must be in its starting pose before
    // they run.
    ResetHand();
    tutorialHowToKill.text->SetActive(true);

    // Then starts a step after the last one, and With runs alongside it. The hand lands and fades
    // in for 0.7 seconds, presses for 0.3, swipes for 1, then lifts and fades out for 0.7: 2.7
    // seconds in all. Reusable lets the finished chain be restarted, and Pause holds it until
    // ShowTutorial does so.
    sequence = Tweens::Chain(tutorialHowToKill)
                   .Then(Tweens::Scale(hand, 1, kLandSeconds).SetEase(Ease::InCubic))
                   .With(Tweens::Fade(picture, 1, kLandSeconds).SetEase(Ease::InCubic))
                   .ThenWait(kPressSeconds)
                   .Then(Tweens::MoveX(hand, kSwipeReach, kSwipeSeconds, Space::Local).SetEase(Ease::InOutQuad))
                   .Then(Tweens::Scale(hand, kLiftedScale, kLandSeconds).SetEase(Ease::OutCubic))
                   .With(Tweens::Fade(picture, 0, kLandSeconds).SetEase(Ease::OutCubic))
                   .ThenCall([this] { ResetHand(); })
                   .Reusable()
                   .Pause();
    loop = tutorialHowToKill.Run(ShowTutorial(sequence));
}

Sequence ShowHowToKillAction::ShowTutorial(Tween sequence) {
    while (!WasPrimaryPointerReleased()) {
        sequence.Restart();
        // 2 * 0.7 + 0.3 + 1 + 2 = 4.7 seconds from one start to the next, which leaves 2 seconds
        // of rest after the chain. A step added to the chain must be added here too.
        co_await Seconds(2 * kLandSeconds + kPressSeconds + kSwipeSeconds + kRestSeconds);
    }
}

void ShowHowToKillAction::OnExit() {
    // The loop stops first, so that it cannot restart a killed chain. ResetHand comes last, when
    // no tween is left to move the hand again.
    loop.Stop();
    sequence.Kill();
    tutorialHowToKill.text->SetActive(false);
    ResetHand();
}

void ShowHowToKillAction::ResetHand() const {
    Element& hand = *tutorialHowToKill.handRectTransform;
    // Only the horizontal offset is reset; the height set in the layout is kept.
    hand.SetOffset({-kSwipeReach, hand.GetOffset().y});
    hand.Object().SetLocalScale(Vec3(kLiftedScale));
    tutorialHowToKill.handImg->color = {1, 1, 1, 0};
}

}  // namespace fennick
