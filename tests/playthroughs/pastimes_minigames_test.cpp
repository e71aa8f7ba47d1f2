/*
 * Plays the garden's games by touch and checks what each one leaves behind: cookies, records, the
 * energy drain, the buttons on screen, a ball in the bucket or a fish in its tank.
 * StartInTheGarden comes first in every test, since the save has to exist before the house starts
 * from it. The step helpers then carry the cat and the fingers through a game, while the test
 * reads the state straight from the game objects. isDeaccelerate reads as true while energy drains
 * and false while an intro or a game holds the drain.
 */
#include "engine/audio/audio_source.h"
#include "engine/effects/line.h"
#include "engine/effects/tween_player.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/characters/actor/character.h"
#include "game/house/minigames/curved_throwable_object.h"
#include "game/house/minigames/fish_interactable.h"
#include "game/house/minigames/fish_tank.h"
#include "game/house/minigames/mole_whack_interactable.h"
#include "game/house/minigames/mole_whack_unit.h"
#include "game/house/minigames/mouse_chase_interactable.h"
#include "game/house/minigames/mouse_unit_interactable.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/sound/sound_player.h"
#include "game/household/interaction/interact_manager.h"
#include "game/world/water/buoyancy.h"
#include "platform/preferences.h"
#include "support/pastime_steps.h"
#include "support/pastimes_test.h"

namespace fennick {
namespace {

constexpr char kGoal[] = "Pastimes/Minigames/BallGame/Bucket/Goal";

/// A save with the garden open, where the games are.
void StartInTheGarden(Pastimes& test) {
    // The level has to be written before StartAtHome.
    Pastimes::SaveReturningPlayer(4);
    test.StartAtHome();
}

TEST_F(Pastimes, WhackAMoleIsPlayedByTappingMolesAndPaysItsScoreInCookies) {
    StartInTheGarden(*this);
    // Read before the game, so that the payout is checked as a difference, whatever the save
    // already holds.
    const int cookies = BriselDataManager::GetCookie();
    OpenMinigame(*this, kMoleWhack);
    Screenshot("minigames_whack_intro");
    player.CheckLayout();
    EXPECT_FALSE(House().energySystem->isDeaccelerate) << "the intro pauses the drain";

    player.Tap("Play!");
    const MoleWhackInteractable& game = *At<MoleWhackInteractable>(kMoleWhack);
    ASSERT_TRUE(game.activated);
    EXPECT_FALSE(player.CanTouch("Jump"));
    EXPECT_TRUE(player.CanTouch("Stop"));
    const int taps = WhackMolesToTheEnd(*this, game);
    // Keeps the next check from passing on nothing: with no taps at all, a score of 0 would meet
    // its bound.
    EXPECT_GT(taps, 8);
    // Whole-number arithmetic that rounds down: 9 taps give 27 / 4, so at least 6 hits are asked
    // for.
    EXPECT_GE(game.currentScore, taps * 3 / 4) << "most taps on a mole that is up should land";
    RunSeconds(3);
    Screenshot("minigames_whack_end");

    // One cookie for each point: a score of 10 raises the balance by 10.
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies + game.currentScore);
    EXPECT_EQ(Preferences::GetInt(MoleWhackInteractable::kHighscoreKey), game.currentScore);
    EXPECT_TRUE(House().energySystem->isDeaccelerate) << "a game that ends by itself resumes the drain";
    EXPECT_TRUE(player.CanTouch("Jump"));
    EXPECT_FALSE(player.CanTouch("Stop"));
}

TEST_F(Pastimes, TheMouseChaseIsWonByThrowingEveryMouseBackIntoItsCrate) {
    StartInTheGarden(*this);
    const int cookies = BriselDataManager::GetCookie();
    const MouseChaseInteractable& game = *At<MouseChaseInteractable>(kMouseCrate);

    // Quitting at once is a loss: it pays nothing, keeps the record and gives the drain back.
    OpenMinigame(*this, kMouseCrate);
    player.Tap("Play!");
    ASSERT_TRUE(game.activated);
    RunSeconds(1);
    player.Tap("Stop");
    RunSeconds(1);
    EXPECT_FALSE(game.activated);
    EXPECT_EQ(MouseChaseInteractable::GetHighscore(), 0);
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies);
    EXPECT_TRUE(House().energySystem->isDeaccelerate);
    // Each mouse hangs under its own holder again, so the round played next starts with a full
    // crate.
    for (const Ref<MouseUnitInteractable>& mouse : game.mouse) EXPECT_EQ(mouse->Object().GetParent(), mouse->holder);

    OpenMinigame(*this, kMouseCrate);
    player.Tap("Play!");
    RunSeconds(1.5f);
    Screenshot("minigames_mice_run");
    player.CheckLayout();
    BringEveryMouseHome(*this);
    // A chase that was quit is inactive too, so it takes the count of four on the next line to
    // tell a win from a loss.
    ASSERT_FALSE(game.activated);
    ASSERT_EQ(game.caughtAmount, 4);
    const float record = MouseChaseInteractable::GetHighscore();
    EXPECT_GT(record, 0) << "a win sets the record";
    // The record is kept as a float but holds a whole number: 23.0 passes and 23.4 fails.
    EXPECT_EQ(record, std::round(record));
    RunSeconds(3);
    Screenshot("minigames_mice_won");
    // Compared with the balance from before both rounds, so this also shows that the lost one
    // added nothing. The prize is fixed and does not depend on the record.
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies + MouseChaseInteractable::kWinCookies);
    EXPECT_TRUE(House().energySystem->isDeaccelerate);
}

TEST_F(Pastimes, AnotherGamesIntroEndsTheRunningChaseAsALossAndCancelGivesTheDrainBack) {
    StartInTheGarden(*this);
    const int cookies = BriselDataManager::GetCookie();
    const MouseChaseInteractable& chase = *At<MouseChaseInteractable>(kMouseCrate);
    OpenMinigame(*this, kMouseCrate);
    player.Tap("Play!");
    ASSERT_TRUE(chase.activated);

    // No Stop is tapped here: opening the second intro is itself what has to end the chase.
    OpenMinigame(*this, kMoleWhack);
    EXPECT_FALSE(chase.activated) << "the chase was given up";
    EXPECT_FALSE(player.CanTouch("Stop"));
    // Giving up a chase resumes the drain, and an intro pauses it. Both happen in this one step,
    // so the pause has to be what remains.
    EXPECT_FALSE(House().energySystem->isDeaccelerate) << "the new intro holds the drain";
    player.Tap("Not now");
    EXPECT_FALSE(player.Sees("Play!"));
    EXPECT_TRUE(House().energySystem->isDeaccelerate);
    EXPECT_FALSE(At<MoleWhackInteractable>(kMoleWhack)->activated);
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies);
    EXPECT_EQ(MouseChaseInteractable::GetHighscore(), 0);
}

TEST_F(Pastimes, ACurvedThrowFollowsItsDrawnPathIntoTheBucket) {
    StartInTheGarden(*this);
    const CurvedThrowableObject& ball = *At<CurvedThrowableObject>(kBall);
    EXPECT_FALSE(ball.trajectoryRender->Object().IsActive());
    GrabTheBall(*this);
    ASSERT_TRUE(ball.trajectoryRender->Object().IsActive());

    AimAtTheBucket(*this);
    const Vec3 bucket = ObjectAt(kBucket)->GetPosition();
    Screenshot("minigames_ball_aim");
    const std::vector<Vec3>& path = ball.trajectoryRender->points;
    // Stops the test on a short path, because back() below must not be called on an empty vector.
    ASSERT_GT(path.size(), 3u);
    EXPECT_LE(path.size(), 100u);
    EXPECT_LT(distance(Flat(path.back()), Flat(bucket)), 1.2f) << "the path ends in the bucket";

    const BallMinigame& score = *At<BallMinigame>(kGoal);
    player.Tap("ContextButtons/Throw");
    RunSeconds(0.3f);
    EXPECT_FALSE(ball.trajectoryRender->Object().IsActive());
    // Waits for exactly 1, so a throw that counted twice at once would run out the three seconds
    // and fail.
    ASSERT_TRUE(RunUntil([&] { return score.score == 1; }, 3)) << "the ball did not land in the bucket";
    RunSeconds(0.3f);
    Screenshot("minigames_ball_scored");
}

TEST_F(Pastimes, AFishTakenFromItsTankFlopsSwimsAgainInWaterAndComesBackWhenLost) {
    StartInTheGarden(*this);
    const FishTank& tank = *At<FishTank>(kTankWater);
    Approach(kTankWater, 4);
    Screenshot("minigames_fish_tank");
    Approach(kTankWater, 2);

    // Not const, because a second fish is put in the same variable further down. The result is
    // empty when no fish came out, hence the check before it is used.
    Ref<FishInteractable> fish = GrabAFish(*this, tank);
    ASSERT_TRUE(fish) << "no fish came out";
    EXPECT_FALSE(fish->swimming);
    EXPECT_TRUE(fish->rigidbody->UsesGravity());
    EXPECT_TRUE(fish->soundPlayer->audioSource->IsPlaying()) << "it flops";
    RunSeconds(0.5f);
    Screenshot("minigames_fish_held");

    // The paw reaches over the glass, and lets go above the water.
    AimAt(tank.GetPosition() + kUp * 0.5f);
    const TestPlayer::Finger finger = player.Press("ContextButtons/Throw");
    player.Lift(finger);
    // The fish's collider is a trigger while it is held, so its turning solid is the sign that the
    // paw has let go.
    ASSERT_TRUE(RunUntil([&] { return !fish->naturalCollider->IsTrigger(); }, 2)) << "it was not let go";
    const float splashed = Time::GetGameTime();
    ASSERT_TRUE(RunUntil([&] { return fish->buoyancyCtrl->inWater; }, 3)) << "it missed the water";
    ASSERT_TRUE(RunUntil([&] { return fish->swimming; }, 3));
    // The small tolerance absorbs rounding in the subtraction of two clock readings: 0.5995 passes
    // and 0.598 does not.
    EXPECT_GE(Time::GetGameTime() - splashed, 0.6f - 1e-3f) << "it revives no sooner than 0.6 s in the water";
    EXPECT_EQ(fish->Object().GetParent(), &tank.Object());
    RunSeconds(1.5f);
    Screenshot("minigames_fish_back");

    // One thrown on the lawn is lost a minute later, and swims in its own tank again after a while.
    fish = GrabAFish(*this, tank);
    ASSERT_TRUE(fish);
    // Steps straight away from the tank, so that the throw cannot end in the water. With the cat
    // at x = 0 and the tank at x = 2, the direction is +1 and the cat walks to x = -4.
    SteerCat().WalkTo(Cat().GetPosition() - Normalized(Flat(tank.GetPosition() - Cat().GetPosition())) * 4.f, 1);
    // Worked out after the walk, from where the cat now stands and faces.
    AimAt(Cat().GetPosition() + Cat().Object().GetForward() * 3.f);
    player.Tap("ContextButtons/Throw");
    RunSeconds(2);
    EXPECT_FALSE(fish->swimming);
    EXPECT_TRUE(fish->Object().IsActive());
    // Two seconds of the fish's minute have already run, so a limit of 62 leaves about four to
    // spare.
    ASSERT_TRUE(RunUntil([&] { return !fish->Object().IsActive(); }, 62));
    // The y of respawnTime is taken as the longest wait, with one second of slack.
    ASSERT_TRUE(RunUntil([&] { return fish->Object().IsActive(); }, tank.respawnTime.y + 1));
    EXPECT_TRUE(fish->swimming);
    EXPECT_EQ(fish->Object().GetParent(), &tank.Object());
}

}  // namespace
}  // namespace fennick
