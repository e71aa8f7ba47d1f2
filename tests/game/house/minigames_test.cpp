/*
 * Covers the house's pastimes: the time text, the throw arc, and then the mouse chase, the ball
 * bucket and the fish tank played in a running house. The two free functions are tested with plain
 * numbers. The scene tests share one fixture that starts a returning player at home, and the ball
 * and fish suites are only other names for it. They act on the game objects directly and let game
 * time run between steps, because the outcomes come from physics and timers.
 */
#include <gmock/gmock.h>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/actor/character.h"
#include "game/house/minigames/curved_throwable_object.h"
#include "game/house/minigames/fish_interactable.h"
#include "game/house/minigames/fish_tank.h"
#include "game/house/minigames/minigame_interactable.h"
#include "game/house/minigames/mouse_chase_interactable.h"
#include "game/house/minigames/mouse_unit_interactable.h"
#include "game/house/minigames/move_zone.h"
#include "game/house/minigames/pet_minigame_ui.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/world/water/buoyancy.h"
#include "platform/preferences.h"
#include "support/house_test.h"

namespace fennick {
namespace {

TEST(MinigameTime, RoundsToTheWholeSecondWithHalvesToTheEvenOne) {
    // Halves go to the even neighbour, so 29.5 shows 0:30 while 28.5 shows 0:28. A negative time
    // is shown as 0:00, and minutes are not padded: 65 gives 1:05.
    const std::vector<std::pair<float, std::string>> cases{
        {30, "0:30"},   {29.5f, "0:30"}, {28.5f, "0:28"}, {12.5f, "0:12"}, {65, "1:05"},
        {0.4f, "0:00"}, {0, "0:00"},     {-1, "0:00"},    {600, "10:00"},
    };
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(FormatMinigameTime(seconds), shown) << seconds;
}

TEST(ArcVelocity, LandsOnTheTargetAtTheThrowSpeedAlongTheLevel) {
    const Vec3 gravity{0, -20, 0};
    const Vec3 from{1, 2, -3};
    for (const Vec3& target : {Vec3(9, 2, -3), Vec3(1, 6, 5), Vec3(-12, -1, 4), Vec3(1.5f, 2, -3)}) {
        const Vec3 velocity = ArcVelocity(from, target, 35, gravity);
        EXPECT_NEAR(length(Flat(velocity)), 35, 1e-3f);
        // The speed of 35 counts for the level part only, so the flight lasts the level distance
        // divided by 35. For the target (9, 2, -3) that is 8 / 35, about 0.229 s, and under a
        // gravity of 20 the throw has to rise at about 2.29 to come back to its own height.
        const float time = length(Flat(target - from)) / 35;
        const Vec3 landing = from + velocity * time + 0.5f * gravity * time * time;
        EXPECT_LT(distance(landing, target), 1e-3f) << target.x << " " << target.y << " " << target.z;
    }
}

TEST(ArcVelocity, StraightUpOrDownIsAFiniteToss) {
    const Vec3 gravity{0, -20, 0};
    // With the target straight above or below, the level distance is 0, and a flight time worked
    // out from it would be 0 too. Dividing by that gives an infinity or NaN, so a rise, no rise
    // and a fall are each tried.
    for (const float rise : {5.f, 0.f, -5.f}) {
        const Vec3 velocity = ArcVelocity({0, 2, 0}, {0, 2 + rise, 0}, 35, gravity);
        EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z)) << rise;
        EXPECT_EQ(Flat(velocity), kZero);
        // A toss up reaches the target's height at the top of its flight.
        if (rise > 0) {
            // The top of a toss lies at v * v / 2g, so a rise of 5 under a gravity of 20 needs
            // about 14.14 upwards.
            EXPECT_NEAR(velocity.y * velocity.y / (2 * 20), rise, 1e-3f);
        }
    }
}

class MouseChase : public HouseTest {
protected:
    MouseChase() {
        SaveReturningPlayer();
        StartAtHome();
    }

    MouseChaseInteractable& Game() const { return *At<MouseChaseInteractable>("Pastimes/Minigames/MouseChase/Crate"); }
    static bool DrainRuns() { return EnergySystem::Instance->isDeaccelerate; }

    /// As the crate's intro and play button start it: with the energy drain paused.
    void Start() const {
        // The intro is what pauses the drain, so it has to come before StartGame. A failed ASSERT
        // leaves only this method, not the test that called it.
        FennickLevelManager::Instance->petMinigameUI->ShowIntro(Game().icon, &Game());
        ASSERT_FALSE(DrainRuns());
        Game().StartGame();
    }
};

TEST_F(MouseChase, OnlyAWinSetsTheRecordAndEveryEndGivesTheDrainBack) {
    MouseChaseInteractable& game = Game();
    game.timeLimit = 1;
    Start();
    RunSeconds(1.5f);
    EXPECT_FALSE(game.activated) << "the time ran out";
    EXPECT_TRUE(DrainRuns()) << "after the time ran out";
    EXPECT_EQ(MouseChaseInteractable::GetHighscore(), 0) << "after the time ran out";

    game.timeLimit = 45;
    Start();
    // Nearly all of the 45 s are left here, so a record taken from the remaining time without
    // asking for a win would show up at once.
    game.EndGame(false);
    EXPECT_TRUE(DrainRuns()) << "after a quit";
    EXPECT_EQ(MouseChaseInteractable::GetHighscore(), 0) << "a quit at once is no record";

    Start();
    // The record is the whole seconds left, rounded like the time text, so 12.5 becomes 12. One
    // OnRatCaught for each mouse wins the game without moving any of them.
    game.remainTime = 12.5f;
    for (size_t i = 0; i < game.mouse.size(); ++i) game.OnRatCaught();
    EXPECT_FALSE(game.activated) << "every mouse is back";
    EXPECT_TRUE(DrainRuns()) << "after a win";
    EXPECT_EQ(MouseChaseInteractable::GetHighscore(), 12) << "halves go to the even second";
}

TEST_F(MouseChase, AMouseThatFindsNoGroundStopsWhereItIs) {
    Start();
    MouseUnitInteractable& mouse = *Game().mouse.front();
    // The mouse must already be running somewhere, or the missing destination checked below would
    // prove nothing.
    ASSERT_TRUE(RunUntil([&] { return mouse.destination.has_value(); }, 5)) << "it runs off on a good lawn";
    RunSeconds(0.3f);
    // With an empty ground layer the search for a new goal fails, and Move has to drop the old
    // goal as well.
    mouse.moveZone->groundLayer = {};
    mouse.Move();
    EXPECT_FALSE(mouse.destination);
    const Vec3 stopped = mouse.GetPosition();
    RunSeconds(1);
    EXPECT_LT(distance(mouse.GetPosition(), stopped), 0.6f) << "it braked and stayed, not ran on to its old goal";
}

using BallBucket = MouseChase;

TEST_F(BallBucket, ABallThatDropsInScoresAndTheCatThatJumpsInDoesNot) {
    const BallMinigame& score = *At<BallMinigame>("Pastimes/Minigames/BallGame/Bucket/Goal");
    const Vec3 goal = ObjectAt("Pastimes/Minigames/BallGame/Bucket/Goal")->GetPosition();
    Cat().Object().SetPosition(goal + Vec3{0.4f, 1.5f, 0.4f});
    RunSeconds(2);
    // Without this the score of 0 could just mean that the cat had missed the bucket.
    ASSERT_LT(distance(Flat(Cat().GetPosition()), Flat(goal)), 1) << "the cat stands in the bucket";
    EXPECT_EQ(score.score, 0);

    // The cat is moved 4 units aside first, so that it is not in the ball's way.
    Cat().Object().SetPosition(goal + Vec3{4, 0.5f, 0});
    At<CurvedThrowableObject>("Pastimes/Minigames/BallGame/Ball")
        ->Object()
        .SetPosition(goal + Vec3{-0.4f, 1.5f, -0.4f});
    EXPECT_TRUE(RunUntil([&] { return score.score == 1; }, 3));
}

using TankFish = MouseChase;

TEST_F(TankFish, ADroppedFishRevivesInWaterAfterAPauseAndOneLostOnTheLawnComesBackToItsTank) {
    const FishTank& tank = *At<FishTank>("Pastimes/Minigames/FishTank/Water");
    FishInteractable& fish = *tank.Object().FindAllInChildren<FishInteractable>().front();
    // Interact ends the swimming and turns gravity on. The fish is then detached and placed before
    // Trigger is called, so its fall starts from the given place.
    const auto dropAt = [&](Vec3 place) {
        fish.Interact();
        EXPECT_FALSE(fish.swimming);
        EXPECT_TRUE(fish.rigidbody->UsesGravity());
        fish.Object().SetParent(nullptr);
        fish.Object().SetPosition(place);
        fish.Trigger(kZero);
    };

    dropAt(tank.GetPosition() + kUp * 0.8f);
    ASSERT_TRUE(RunUntil([&] { return fish.buoyancyCtrl->inWater; }, 3)) << "it missed the water";
    const float splashed = Time::GetGameTime();
    ASSERT_TRUE(RunUntil([&] { return fish.swimming; }, 3));
    // The fish may not revive sooner than 0.6 s after touching the water; the small allowance
    // takes up float error in the subtraction.
    EXPECT_GE(Time::GetGameTime() - splashed, 0.6f - 1e-3f);
    // dropAt took the fish out of the tank's children, so reviving must have put it back.
    EXPECT_EQ(fish.Object().GetParent(), &tank.Object());

    dropAt({8, 0.5f, 36});
    RunSeconds(2);
    EXPECT_FALSE(fish.swimming);
    ASSERT_TRUE(RunUntil([&] { return !fish.Object().IsActive(); }, 62)) << "it is lost a minute later";
    EXPECT_GT(Time::GetGameTime() - splashed, 60);
    // The upper end of respawnTime bounds the wait, with one second to spare.
    ASSERT_TRUE(RunUntil([&] { return fish.Object().IsActive(); }, tank.respawnTime.y + 1));
    EXPECT_TRUE(fish.swimming);
    EXPECT_EQ(fish.Object().GetParent(), &tank.Object());
    EXPECT_LT(distance(fish.GetPosition(), tank.GetPosition()), 2) << "back in its tank";
}

}  // namespace
}  // namespace fennick
