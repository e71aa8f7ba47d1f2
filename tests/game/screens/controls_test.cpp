/*
 * Covers the controls of the chase: the teaching hints, the buttons of each side, the crosshair,
 * looking from a closet, and walking through the home. Simulated fingers and keys drive the real
 * input path, and the tests check what is visible, what can be touched and how the player or
 * camera moved. Tests that concern stored hints restart the game to see what was remembered.
 */
#include "engine/input/joystick.h"
#include "engine/tween/tweens.h"
#include "game/screens/controls/fps_player_input.h"
#include "game/screens/controls/player_controller.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"
#include "game/world/closets/closet_controller.h"
#include "platform/preferences.h"
#include "support/yard_test.h"

namespace fennick {
namespace {

class ChaseControls : public YardTest {};

TEST_F(ChaseControls, HintsTeachEachControlOnceAndNeverAgain) {
    const std::string hintedSpot = "[{template: world/jump_hint, at: [0, 0, 8]}]";
    StartInYard(hintedSpot);
    EXPECT_TRUE(player.Sees("Drag to walk"));
    EXPECT_TRUE(player.Sees("Drag to look"));
    EXPECT_FALSE(player.Sees("Jump up there"));

    // Walking dismisses its own hint and also brings the player near the spot at z 8, where the
    // jump hint appears.
    player.Walk({0, 1}, 1);
    EXPECT_FALSE(player.Sees("Drag to walk"));
    EXPECT_TRUE(player.Sees("Jump up there"));
    player.Tap("Jump");
    EXPECT_FALSE(player.Sees("Jump up there"));
    EXPECT_TRUE(player.Sees("Drag to look"));
    // A swipe of a hundredth of the screen is enough to count as having looked around.
    player.Swipe({0.7f, 0.6f}, {0.71f, 0.6f});
    EXPECT_FALSE(player.Sees("Drag to look"));

    // What was learnt is stored, so a restart into the same yard shows none of these hints again,
    // even beside the jump spot.
    Restart();
    StartInYard(hintedSpot);
    EXPECT_FALSE(player.Sees("Drag to"));
    player.Walk({0, 1}, 1);
    EXPECT_FALSE(player.Sees("Jump up there"));
}

TEST_F(ChaseControls, AHiderHasADisguiseButtonAndTheSecondLevelExplainsIt) {
    SaveDisplayLevel(2);
    StartPlaying(kFirstHiderRound);
    RunSeconds(1.2f);
    Screenshot("controls_hider");
    player.CheckLayout();
    EXPECT_TRUE(player.Sees("Turn into a thing"));
    player.Tap("Disguise");
    EXPECT_FALSE(player.Sees("Turn into a thing"));
}

TEST_F(ChaseControls, TheCrosshairRecoversEvenFromARecoilThatIsCutShort) {
    StartPlaying();
    const Ref<SceneObject> crosshair = PlayerController::Instance->crosshair;
    PlayerController::Instance->RecoilCrosshair(1);
    RunSeconds(0.13f);
    EXPECT_LT(crosshair->GetLocalScale().x, 0.99f);
    // Stops the recoil halfway, while the crosshair is still small. One frame later it must be
    // back at exactly full size, without the tween's help.
    Tweens::Kill(crosshair);
    RunFrames(1);
    EXPECT_EQ(crosshair->GetLocalScale(), kOne);
}

TEST_F(ChaseControls, ASeekerHasNoDisguiseButton) {
    StartPlaying(kFirstSeekerRound);
    RunSeconds(1.2f);
    Screenshot("controls_seeker");
    EXPECT_TRUE(player.CanTouch("Jump"));
    EXPECT_FALSE(player.CanTouch("Disguise"));
    EXPECT_FALSE(player.CanTouch("Reload"));
}

TEST_F(ChaseControls, InAClosetTheWholeScreenLooksAndNothingWalks) {
    StartPlaying();
    const Ref<ClosetController> closet = HideInCloset();
    RunSeconds(0.5f);
    Screenshot("controls_closet");
    player.CheckLayout();
    EXPECT_LT(Angle(Rig().Object().GetForward(), closet->Object().GetForward()), 1) << "one looks out";
    EXPECT_FALSE(player.CanTouch("Disguise"));
    // Outside a closet a drag on the left walks, and inside one it turns the view. The same swipe
    // is therefore used in both places, and DeltaAngle keeps the difference right when the heading
    // passes 360.
    const auto turnBySwipeOnTheLeft = [&] {
        const float before = Rig().Object().GetEuler().y;
        player.Swipe({0.2f, 0.5f}, {0.3f, 0.5f}, 0.1f);
        RunSeconds(0.6f);
        return DeltaAngle(before, Rig().Object().GetEuler().y);
    };
    const Vec3 inside = Me().GetPosition();
    EXPECT_GT(turnBySwipeOnTheLeft(), 20);
    EXPECT_LT(distance(Me().GetPosition(), inside), 0.01f);

    player.TapKey(Key::E);
    WaitFor("the way out", [&] { return !closet->IsContain; });
    EXPECT_TRUE(player.CanTouch("Disguise"));
    EXPECT_NEAR(turnBySwipeOnTheLeft(), 0, 1);
}

TEST_F(ChaseControls, TheHomeCanBeWalkedFromFloorToFloorThroughItsDoors) {
    for (const int round : {kFirstHiderRound, kFirstSeekerRound}) {
        StartPlaying(round);
        // The tour is long, so the player can neither be hurt nor catch anyone, which could
        // otherwise end the round on the way.
        Me().GetImmortal(kInfinity);
        Me().SetCanKill(false);
        for (const char* place : {"Bedroom", "Kitchen", "Bathroom", "Living"}) {
            Steer().WalkTo(ObjectAt(fmt::format("Map/Spawns/{}", place))->GetPosition(), 1.5f, 15);
        }
        Restart();
    }
}

TEST_F(ChaseControls, QuestHintsFollowTheLevel) {
    StartInYard(R"([{name: Start, StartTuts: {}, children: [{name: Hint, active: false}]},
                    {name: Move, MoveTuts: {}, children: [{name: Hint, active: false}]}])");
    const Ref<EventBroker> broker = EventBroker::GetInstance();
    const auto shown = [&] {
        return std::pair(ObjectAt("Yard/Start/Hint")->IsActive(), ObjectAt("Yard/Move/Hint")->IsActive());
    };
    broker->EmitStartLevelEvent();
    EXPECT_EQ(shown(), std::pair(true, false));
    // Completing the side quest puts the start hint away. The move hint then depends on the result
    // when play is left: a loss shows it and a win hides it.
    broker->EmitSideQuestCompleteEvent();
    Level().Result = LevelResult::Lose;
    broker->EmitExitIngameState();
    EXPECT_EQ(shown(), std::pair(false, true));
    Level().Result = LevelResult::Win;
    broker->EmitExitIngameState();
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(ChaseControls, AFirstTimeHintShowsOnItsFirstEnablingOnly) {
    LoadYaml("[{name: Hint, ShowFirstTime: {}}]");
    RunFrames(2);
    const Ref<SceneObject> hint = ObjectAt("Hint");
    EXPECT_TRUE(hint->IsActive());
    EXPECT_EQ(Preferences::GetInt("ShowedHint"), 1);
    hint->SetActive(false);
    // The first showing stored ShowedHint, so on being enabled again the hint switches itself off
    // at once.
    hint->SetActive(true);
    EXPECT_FALSE(hint->IsActive());
}

TEST_F(ChaseControls, ThePlainReaderSteersOnTheLeftAndTriggersOnTheRight) {
    LoadYaml("[{FPSPlayerInput: {}}]");
    const FPSPlayerInput& input = *FPSPlayerInput::Instance;
    // Exactly in the middle of a screen 1280 wide no trigger is pulled; a press at 900 does pull
    // it.
    player.PressAt({640, 300});
    EXPECT_FALSE(input.trigger);
    const auto left = player.PressAt({200, 100});
    const auto right = player.PressAt({900, 300});
    player.Move(left, {-150, 500});
    EXPECT_EQ(input.touchDirection, Vec2(-0.5f, 1));
    // Lifting the steering finger resets the direction and leaves the trigger to the other finger,
    // which is still down.
    player.Lift(left);
    EXPECT_EQ(input.touchDirection, Vec2(0));
    EXPECT_TRUE(input.trigger);
    player.Lift(right);
    EXPECT_FALSE(input.trigger);
}

}  // namespace
}  // namespace fennick
