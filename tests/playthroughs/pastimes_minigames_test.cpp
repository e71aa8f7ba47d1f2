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
#include "support/pastimes_test.h"

namespace fennick {
namespace {

constexpr char kMoleWhack[] = "Pastimes/Minigames/MoleWhack/Game";
constexpr char kMouseCrate[] = "Pastimes/Minigames/MouseChase/Crate";
constexpr char kTankWater[] = "Pastimes/Minigames/FishTank/Water";
constexpr char kBall[] = "Pastimes/Minigames/BallGame/Ball";
constexpr char kBucket[] = "Pastimes/Minigames/BallGame/Bucket";
constexpr char kGoal[] = "Pastimes/Minigames/BallGame/Bucket/Goal";

/// A save with the garden open, where the games are.
void StartInTheGarden(Pastimes& test) {
    Pastimes::SaveReturningPlayer(4);
    test.StartAtHome();
}

/// Walks to a game and opens its intro with the use button.
void OpenGame(Pastimes& test, const std::string& path) {
    test.Approach(path, 3.5f);
    test.player.Tap("ContextButtons/Use");
    if (!test.player.WaitToSee("Play!", 3)) throw Error("the intro of {} did not open", path);
}

/// Taps each mole that is up, where it shows on the screen, until the clock runs out. Returns the taps.
int WhackMolesToTheEnd(Pastimes& test, const MoleWhackInteractable& game) {
    int taps = 0;
    while (game.remainTime > 0) {
        for (const Ref<MoleWhackUnit>& mole : game.moles) {
            // A player waits until the mole is up out of its hole.
            const bool isUp = mole->retractAnimation->Object().GetLocalPosition().y > -0.3f;
            if (!mole->isOut || mole->busy || !isUp) continue;
            const Vec3 onScreen = Camera::GetMain()->WorldToScreen(mole->GetPosition() + kUp * 0.3f);
            test.player.TapAt({onScreen.x, onScreen.y});
            ++taps;
            if (taps == 3) test.Screenshot("minigames_whack_play");
            break;
        }
        test.RunFrames();
    }
    return taps;
}

Ref<InteractableObject> Held() { return Pastimes::House().interactManager->rightHand.inHandObject; }

/// Whether the Grab button is up with this thing outlined, as the player sees it.
bool IsOffered(Pastimes& test, const InteractableObject& thing) {
    return Pastimes::House().interactManager->currentFrontObject == &thing &&
           test.player.CanTouch("ContextButtons/Grab");
}

/// Runs after the mouse with the view on it, and grabs it once the Grab button has offered it for a moment: a mouse
/// that darts off the aim is chased on, as a person would. False when it got away this time.
bool ChaseDown(Pastimes& test, const MouseUnitInteractable& mouse) {
    constexpr float kReach = 2;
    constexpr float kChaseSeconds = 12;
    const float giveUp = Time::GetRealTime() + kChaseSeconds;
    int offeredSince = -1;
    const auto isOfferedSteadily = [&] {
        if (!IsOffered(test, mouse)) {
            offeredSince = -1;
            return false;
        }
        if (offeredSince < 0) offeredSince = Time::GetFrame();
        return Time::GetFrame() > offeredSince;
    };
    while (mouse.activated && Time::GetRealTime() < giveUp) {
        const auto isInReach = [&] {
            return isOfferedSteadily() || distance(Pastimes::Cat().GetPosition(), mouse.GetPosition()) <= kReach;
        };
        const float left = giveUp - Time::GetRealTime();
        if (!test.SteerCat().Pursue([&] { return mouse.GetPosition(); }, isInReach, kReach - 0.5f, left)) return false;
        // Near it but not offered: it is below the view, so look down at it.
        if (!isOfferedSteadily()) test.AimAt(mouse.GetMiddle());
        if (!IsOffered(test, mouse)) continue;
        test.player.Tap("ContextButtons/Grab");
        test.RunSeconds(0.3f);
        if (Held() == &mouse) return true;
        // Something else lay nearer the aim: put it down and go on.
        if (Held()) test.player.Tap("ContextButtons/Throw");
    }
    return false;
}

/// Runs the mouse down, picks it up, carries it back and throws it at the crate. False when it got away this time.
bool CatchAndBringBack(Pastimes& test, const MouseUnitInteractable& mouse, const SceneObject& crate) {
    if (!ChaseDown(test, mouse)) return false;

    const auto atCrate = [&] { return distance(Pastimes::Cat().GetPosition(), crate.GetPosition()) <= 3.5f; };
    if (!test.SteerCat().Pursue([&] { return crate.GetPosition(); }, atCrate, 3, 15)) return false;
    test.AimAt(crate.GetPosition() + kUp * 0.4f);
    test.player.Tap("ContextButtons/Throw");
    test.RunSeconds(1.5f);
    return !mouse.activated;
}

TEST_F(Pastimes, WhackAMoleIsPlayedByTappingMolesAndPaysItsScoreInCookies) {
    StartInTheGarden(*this);
    const int cookies = BriselDataManager::GetCookie();
    OpenGame(*this, kMoleWhack);
    Screenshot("minigames_whack_intro");
    player.CheckLayout();
    EXPECT_FALSE(House().energySystem->isDeaccelerate) << "the intro pauses the drain";

    player.Tap("Play!");
    const MoleWhackInteractable& game = *At<MoleWhackInteractable>(kMoleWhack);
    ASSERT_TRUE(game.activated);
    EXPECT_FALSE(player.CanTouch("Jump"));
    EXPECT_TRUE(player.CanTouch("Stop"));
    const int taps = WhackMolesToTheEnd(*this, game);
    EXPECT_GT(taps, 8);
    EXPECT_GE(game.currentScore, taps * 3 / 4) << "most taps on a mole that is up should land";
    RunSeconds(3);
    Screenshot("minigames_whack_end");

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
    OpenGame(*this, kMouseCrate);
    player.Tap("Play!");
    ASSERT_TRUE(game.activated);
    RunSeconds(1);
    player.Tap("Stop");
    RunSeconds(1);
    EXPECT_FALSE(game.activated);
    EXPECT_EQ(MouseChaseInteractable::GetHighscore(), 0);
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies);
    EXPECT_TRUE(House().energySystem->isDeaccelerate);
    for (const Ref<MouseUnitInteractable>& mouse : game.mouse) EXPECT_EQ(mouse->Object().GetParent(), mouse->holder);

    OpenGame(*this, kMouseCrate);
    player.Tap("Play!");
    RunSeconds(1.5f);
    Screenshot("minigames_mice_run");
    player.CheckLayout();
    const SceneObject& crate = *ObjectAt(kMouseCrate);
    for (int tries = 0; game.activated && tries < 30; ++tries) {
        for (const Ref<MouseUnitInteractable>& mouse : game.mouse) {
            if (!mouse->activated) continue;
            if (CatchAndBringBack(*this, *mouse, crate) && game.caughtAmount == 1) Screenshot("minigames_mice_caught");
            break;
        }
    }
    ASSERT_FALSE(game.activated);
    ASSERT_EQ(game.caughtAmount, 4);
    const float record = MouseChaseInteractable::GetHighscore();
    EXPECT_GT(record, 0) << "a win sets the record";
    EXPECT_EQ(record, std::round(record));
    RunSeconds(3);
    Screenshot("minigames_mice_won");
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies + MouseChaseInteractable::kWinCookies);
    EXPECT_TRUE(House().energySystem->isDeaccelerate);
}

TEST_F(Pastimes, AnotherGamesIntroEndsTheRunningChaseAsALossAndCancelGivesTheDrainBack) {
    StartInTheGarden(*this);
    const int cookies = BriselDataManager::GetCookie();
    const MouseChaseInteractable& chase = *At<MouseChaseInteractable>(kMouseCrate);
    OpenGame(*this, kMouseCrate);
    player.Tap("Play!");
    ASSERT_TRUE(chase.activated);

    OpenGame(*this, kMoleWhack);
    EXPECT_FALSE(chase.activated) << "the chase was given up";
    EXPECT_FALSE(player.CanTouch("Stop"));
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
    Approach(kBall, 2.5f);
    AimAt(ball.GetMiddle());
    player.Tap("ContextButtons/Grab");
    RunSeconds(0.3f);
    ASSERT_EQ(Held(), &ball);
    ASSERT_TRUE(ball.trajectoryRender->Object().IsActive());

    const Vec3 bucket = ObjectAt(kBucket)->GetPosition();
    const auto atThrowingDistance = [&] { return distance(Flat(Cat().GetPosition()), Flat(bucket)) < 5; };
    ASSERT_TRUE(SteerCat().Pursue([&] { return bucket; }, atThrowingDistance, 4.5f, 20));
    // Over the near rim, at the inside of the far wall.
    const Vec3 away = Normalized(Flat(bucket - Cat().GetPosition()));
    AimAt(bucket + away * 0.6f + kUp * 0.45f);
    RunFrames(2);
    Screenshot("minigames_ball_aim");
    const std::vector<Vec3>& path = ball.trajectoryRender->points;
    ASSERT_GT(path.size(), 3u);
    EXPECT_LE(path.size(), 100u);
    EXPECT_LT(distance(Flat(path.back()), Flat(bucket)), 1.2f) << "the path ends in the bucket";

    const BallMinigame& score = *At<BallMinigame>(kGoal);
    player.Tap("ContextButtons/Throw");
    RunSeconds(0.3f);
    EXPECT_FALSE(ball.trajectoryRender->Object().IsActive());
    ASSERT_TRUE(RunUntil([&] { return score.score == 1; }, 3)) << "the ball did not land in the bucket";
    RunSeconds(0.3f);
    Screenshot("minigames_ball_scored");
}

/// Picks up whichever fish swims nearest the aim.
Ref<FishInteractable> GrabAFish(Pastimes& test, const FishTank& tank) {
    const auto fish = tank.Object().FindAllInChildren<FishInteractable>();
    const auto nearest = std::ranges::min_element(fish, {}, [](const Ref<FishInteractable>& one) {
        return distance(one->GetPosition(), Pastimes::Cat().GetPosition());
    });
    test.AimAt((*nearest)->GetMiddle());
    test.player.Tap("ContextButtons/Grab");
    test.RunSeconds(0.3f);
    return Held().As<FishInteractable>();
}

TEST_F(Pastimes, AFishTakenFromItsTankFlopsSwimsAgainInWaterAndComesBackWhenLost) {
    StartInTheGarden(*this);
    const FishTank& tank = *At<FishTank>(kTankWater);
    Approach(kTankWater, 4);
    Screenshot("minigames_fish_tank");
    Approach(kTankWater, 2);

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
    ASSERT_TRUE(RunUntil([&] { return !fish->naturalCollider->IsTrigger(); }, 2)) << "it was not let go";
    const float splashed = Time::GetGameTime();
    ASSERT_TRUE(RunUntil([&] { return fish->buoyancyCtrl->inWater; }, 3)) << "it missed the water";
    ASSERT_TRUE(RunUntil([&] { return fish->swimming; }, 3));
    EXPECT_GE(Time::GetGameTime() - splashed, 0.6f - 1e-3f) << "it revives no sooner than 0.6 s in the water";
    EXPECT_EQ(fish->Object().GetParent(), &tank.Object());
    RunSeconds(1.5f);
    Screenshot("minigames_fish_back");

    // One thrown on the lawn is lost a minute later, and swims in its own tank again after a while.
    fish = GrabAFish(*this, tank);
    ASSERT_TRUE(fish);
    SteerCat().WalkTo(Cat().GetPosition() - Normalized(Flat(tank.GetPosition() - Cat().GetPosition())) * 4.f, 1);
    AimAt(Cat().GetPosition() + Cat().Object().GetForward() * 3.f);
    player.Tap("ContextButtons/Throw");
    RunSeconds(2);
    EXPECT_FALSE(fish->swimming);
    EXPECT_TRUE(fish->Object().IsActive());
    ASSERT_TRUE(RunUntil([&] { return !fish->Object().IsActive(); }, 62));
    ASSERT_TRUE(RunUntil([&] { return fish->Object().IsActive(); }, tank.respawnTime.y + 1));
    EXPECT_TRUE(fish->swimming);
    EXPECT_EQ(fish->Object().GetParent(), &tank.Object());
}

}  // namespace
}  // namespace fennick
