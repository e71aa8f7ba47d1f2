/*
 * Checks hinged doors, elevators and a locked door, moved by where the player stands and looks, by
 * direct calls and by level events. Most waits are fitted closely around how long the doors take
 * to open, stay open and shut, so a change to those times means changing the waits too.
 */
#include "game/world/doors/door_controller.h"
#include "game/world/doors/elevator_controller.h"
#include "game/world/world_api.h"
#include "game/world/world_test.h"

namespace fennick {
namespace {

class Doors : public WorldTest {
public:
    static constexpr Vec3 kDoorway{15, 0, 15};

    DoorController& Door() { return *At<DoorController>("Yard/Door/Hinge"); }
    SceneObject& Leaf() { return *ObjectAt("Yard/Door/Hinge/Leaf"); }
    /// How far along z the leaf's free edge has swung.
    float GetSwing() { return Leaf().GetRight().z; }
};

TEST_F(Doors, OneThatIsFacedSwingsAwayReportsItsRoomsAndShutsItself) {
    StartInYard();
    for (const float side : {-1.f, 1.f}) {
        PutPlayer(kDoorway + kForward * side * 5.f);
        Steer().Face(kYard + kDoorway);
        RunSeconds(0.3f);  // The view follows the thumb with a little lag.
        EXPECT_FALSE(Door().IsOpen);

        // At 2.9 units the faced door opens, while at 5 it did not. Moving back out of reach
        // afterwards lets it shut without being opened again.
        PutPlayer(kDoorway + kForward * side * 2.9f);
        EXPECT_TRUE(Door().IsOpen);
        PutPlayer(kDoorway + kForward * side * 5.f);
        RunSeconds(1.1f);
        // The product is negative when the leaf swings away from the player: from side -1 the
        // swing is about 1, from side 1 about -1, and both give -1.
        EXPECT_LT(GetSwing() * side, -0.9f);
        EXPECT_EQ(Leaf().GetLayer(), Layers::Named("House"));

        RunSeconds(5.1f);
        EXPECT_FALSE(Door().IsOpen);
        EXPECT_NEAR(GetSwing(), 0, 0.001f);
        EXPECT_EQ(Leaf().GetLayer(), Layers::Named("Door"));
    }
    const std::vector<int>& rooms = Level().worldAPI->traversedRoom;
    // The door was opened from both sides, yet each room may be listed only once.
    EXPECT_EQ(std::ranges::count(rooms, 7), 1);
    EXPECT_EQ(std::ranges::count(rooms, 8), 1);
}

TEST_F(Doors, APauseWhileOneOpensDoesNotLeaveItDisplaced) {
    StartInYard();
    Door().OpenDoor({.point = kYard + kDoorway, .normal = -kForward}, true);
    RunSeconds(0.3f);
    Time::SetScale(0);
    RunSeconds(7);
    Time::SetScale(1);
    RunSeconds(1.2f);
    // No rotation is the shut position. Only 1.5 seconds have passed at normal speed, yet the leaf
    // must be exactly back in its frame and not left part of the way round.
    EXPECT_LT(Angle(Leaf().GetRotation(), kNoRotation), 0.1f);
}

TEST_F(Doors, ThePlayersElevatorOpensByItselfAndTheOtherAfterTheQuest) {
    StartInYard();
    LoadYaml(R"(
- &lift
  name: Entry
  SlideDoorAnimationHandler: {firstHalf: Left, secondHalf: Right}
  ElevatorController: {type: ENTRY}
  children: [{name: Left, at: [-1, 0, 0]}, {name: Right, at: [1, 0, 0]}]
- {<<: *lift, name: Exit, ElevatorController: {type: EXIT}}
)");
    RunFrames();
    // Collects the reports in one string, so that their order and any repeat show up as well as
    // their number.
    std::string reached;
    Events().OnReachEntryElevator.Add(Level(), [&] { reached += "entry "; });
    Events().OnReachExitElevator.Add(Level(), [&] { reached += "exit "; });

    Events().EmitStartLevelEvent();
    // Before the side quest is complete, even the player's own call does not make the entry lift
    // report. The exit lift needs no call and reports between 3.3 and 4.7 seconds after the start.
    At<ElevatorController>("Entry")->OpenDoor({}, true);
    RunSeconds(3.3f);
    EXPECT_EQ(reached, "");
    RunSeconds(1.4f);
    EXPECT_EQ(reached, "exit ");
    // The right half slides from x = 1 to x = 7.
    EXPECT_NEAR(ObjectAt("Exit/Right")->GetPosition().x, 7, 0.01f);

    Events().EmitSideQuestCompleteEvent();
    At<ElevatorController>("Entry")->OpenDoor({}, false);
    EXPECT_EQ(reached, "exit ") << "a bot's gaze rode the player's lift";
    At<ElevatorController>("Entry")->OpenDoor({}, true);
    // A second call on a lift that is already opening must not report it again.
    At<ElevatorController>("Entry")->OpenDoor({}, true);
    EXPECT_EQ(reached, "exit entry ");
}

TEST_F(Doors, ALockedOneSaysSo) {
    StartInYard();
    LoadYaml("- {template: world/locked_door, at: [300, 0, 10]}");
    // Waiting at a distance shows nothing; the message depends on the player coming up to the
    // door.
    RunSeconds(3);
    EXPECT_FALSE(player.Sees("This door is locked!"));
    PutPlayer({0, 0, 9.2f});
    EXPECT_TRUE(player.WaitToSee("This door is locked!", 1));
}

}  // namespace
}  // namespace fennick
