#include "support/pastime_steps.h"

#include "engine/effects/tween_player.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/characters/actor/character.h"
#include "game/house/machines/gclicker_controller.h"
#include "game/house/minigames/curved_throwable_object.h"
#include "game/house/minigames/fish_interactable.h"
#include "game/house/minigames/fish_tank.h"
#include "game/house/minigames/mole_whack_interactable.h"
#include "game/house/minigames/mole_whack_unit.h"
#include "game/house/minigames/mouse_chase_interactable.h"
#include "game/house/minigames/mouse_unit_interactable.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/interactable_object.h"
#include "game/household/vacuum/zade_ride_checker.h"

namespace fennick {

void GetOn(HouseTest& game, const Machine& machine) {
    game.Approach(fmt::format("Pastimes/Machines/{}/Blink", machine.name), 0.6f);
    ASSERT_TRUE(game.player.WaitToSee(machine.button, 3)) << machine.name;
    game.player.Tap(machine.button);
    ASSERT_TRUE(game.player.WaitToSee(machine.prompt, 5)) << machine.name;
}

float TapUntilDone(HouseTest& game, const Machine& machine, float seconds) {
    constexpr float kPauseSeconds = 0.12f;
    float played = 0;
    while (GclickerController::Instance->isPlaying && played < seconds) {
        game.player.Tap("Clicker/TapArea");
        game.RunSeconds(kPauseSeconds);
        played += kPauseSeconds;
        if (std::abs(played - 3) < kPauseSeconds / 2) game.Screenshot(fmt::format("pastimes_{}_play", machine.name));
    }
    return played;
}

void DressUp(HouseTest& game) {
    game.Approach("Pastimes/Machines/Wardrobe/Blink", 0.8f);
    ASSERT_TRUE(game.player.WaitToSee("DRESS UP", 3));
    game.player.Tap("DRESS UP");
    ASSERT_TRUE(game.player.WaitToSee("WARDROBE", 5));
}

namespace {

// Where the garden's toys are played.
constexpr Vec3 kRing{20.3f, 2.3f, 39.15f};
constexpr Vec3 kFootOfTheSteps{-23.5f, 0, 29.9f};
constexpr Vec3 kDownTheChute{-23.5f, 1.6f, 36.5f};
constexpr float kDeckHeight = 3;
constexpr Vec3 kPenaltySpot{-19.7f, 0, 22};
constexpr Vec3 kGoalNet{-25.7f, 1, 22};

Ref<InteractableObject> Held() { return InteractManager::Instance->rightHand.inHandObject; }

/// Whether the Grab button is up with this thing outlined, as the player sees it.
bool IsOffered(HouseTest& game, const InteractableObject& thing) {
    return InteractManager::Instance->currentFrontObject == &thing && game.player.CanTouch("ContextButtons/Grab");
}

/// Runs after the mouse with the view on it, and grabs it once the Grab button has offered it for a moment: a mouse
/// that darts off the aim is chased on, as a person would. False when it got away this time.
bool ChaseDown(HouseTest& game, const MouseUnitInteractable& mouse) {
    constexpr float kReach = 2;
    constexpr float kChaseSeconds = 12;
    const float giveUp = Time::GetRealTime() + kChaseSeconds;
    int offeredSince = -1;
    const auto isOfferedSteadily = [&] {
        if (!IsOffered(game, mouse)) {
            offeredSince = -1;
            return false;
        }
        if (offeredSince < 0) offeredSince = Time::GetFrame();
        return Time::GetFrame() > offeredSince;
    };
    while (mouse.activated && Time::GetRealTime() < giveUp) {
        const auto isInReach = [&] {
            return isOfferedSteadily() || distance(HouseTest::Cat().GetPosition(), mouse.GetPosition()) <= kReach;
        };
        const float left = giveUp - Time::GetRealTime();
        if (!game.SteerCat().Pursue([&] { return mouse.GetPosition(); }, isInReach, kReach - 0.5f, left)) return false;
        // Near it but not offered: it is below the view, so look down at it.
        if (!isOfferedSteadily()) game.AimAt(mouse.GetMiddle());
        if (!IsOffered(game, mouse)) continue;
        game.player.Tap("ContextButtons/Grab");
        game.RunSeconds(0.3f);
        if (Held() == &mouse) return true;
        // Something else lay nearer the aim: put it down and go on.
        if (Held()) game.player.Tap("ContextButtons/Throw");
    }
    return false;
}

/// A loose thing by its name, wherever it has been carried to: a thing in the paw is no longer where the house put it.
const SceneObject& Toy(std::string_view name) {
    for (const auto& candidate : Scenes::FindAll<InteractableObject>()) {
        if (candidate->Object().name == name) return candidate->Object();
    }
    throw Error("there is no {}", name);
}

bool IsHeld(const SceneObject& thing) {
    const auto& held = InteractManager::Instance->rightHand.inHandObject;
    return held && &held->Object() == &thing;
}

}  // namespace

void PickUp(HouseTest& game, const SceneObject& thing) {
    constexpr float kReach = 2.2f;
    if (IsHeld(thing)) return;
    const auto isNear = [&] {
        return distance(Flat(HouseTest::Cat().GetPosition()), Flat(thing.GetPosition())) <= kReach;
    };
    if (!game.SteerCat().Pursue([&] { return thing.GetPosition(); }, isNear, kReach, 30))
        throw Error("never got near {}", thing.name);
    game.AimAt(thing.Find<Collider>()->GetBounds().GetCenter());
    game.player.Tap("ContextButtons/Grab");
    game.RunSeconds(1);
    if (!IsHeld(thing)) throw Error("the cat did not get {}", thing.name);
}

void RunAtAndJump(HouseTest& game, Vec3 point) {
    constexpr float kPush = 0.5f;
    const Vec3 cat = HouseTest::Cat().GetPosition();
    const float bearing =
        glm::radians(SignedAngle(Flat(Camera::GetMain()->Object().GetForward()), Flat(point - cat), kUp));
    game.player.PushJoystick(kPush * Vec2{std::sin(bearing), std::cos(bearing)});
    game.player.Tap("Jump");
    game.RunSeconds(0.2f);
    game.player.ReleaseJoystick();
    game.RunSeconds(0.5f);
}

void DunkTheBasketball(HouseTest& game) {
    constexpr float kJumpRise = 2;
    constexpr float kToTheTop = 0.42f;
    PickUp(game, Toy("Basketball"));
    game.SteerCat().WalkTo(kRing - Vec3{0, kRing.y, 1.6f}, 0.3f);
    // Aimed from the ground as the eye will see it from the top of the jump.
    game.AimAt(kRing - kUp * kJumpRise);
    game.player.Tap("Jump");
    game.RunSeconds(kToTheTop);
    game.player.Tap("ContextButtons/Throw");
    game.RunSeconds(0.2f);
    game.Screenshot("stall_hoop");
    game.RunSeconds(1.5f);
}

void SendTheBeachBallDownTheSlide(HouseTest& game) {
    PickUp(game, Toy("BeachBall"));
    game.SteerCat().WalkTo(kFootOfTheSteps, 0.4f);
    game.AimAt(kFootOfTheSteps + Vec3{0, 1, 6});
    const auto isOnTheDeck = [] { return HouseTest::Cat().GetPosition().y > kDeckHeight - 0.2f; };
    for (int hop = 0; hop < 8 && !isOnTheDeck(); ++hop) {
        game.player.PushJoystick({0, 0.4f});
        game.player.Tap("Jump");
        game.RunSeconds(0.6f);
        game.player.ReleaseJoystick();
        game.RunSeconds(0.4f);
    }
    if (!isOnTheDeck()) throw Error("the cat did not get up the steps");
    game.AimAt(kDownTheChute);
    game.Screenshot("stall_slide_top");
    game.player.Tap("ContextButtons/Throw");
    game.RunSeconds(0.4f);
    game.Screenshot("stall_slide_bottom");
    game.RunSeconds(1);
}

void ShootAtTheGoal(HouseTest& game) {
    PickUp(game, Toy("SoccerBall"));
    game.SteerCat().WalkTo(kPenaltySpot, 0.6f);
    game.AimAt(kGoalNet);
    game.player.Tap("ContextButtons/Throw");
    game.RunSeconds(0.15f);
    game.Screenshot("stall_goal");
    game.RunSeconds(0.85f);
}

bool HopOnTheVacuum(HouseTest& game) {
    constexpr float kHopDistance = 1.6f;
    const Ref<SceneObject> vacuum = game.ObjectAt("Pastimes/Stall/RobotVacuum");
    const ZadeRideChecker& rider = *HouseTest::Cat().Find<ZadeRideChecker>();
    const auto isNear = [&] {
        return distance(Flat(HouseTest::Cat().GetPosition()), Flat(vacuum->GetPosition())) < kHopDistance;
    };
    // Its first ride ends the task, whose popup takes the cat's controls at once.
    const auto isOn = [&] { return rider.currentRidable || game.player.Sees("TASK DONE!"); };
    for (int attempt = 0; attempt < 12 && !isOn(); ++attempt) {
        if (!game.SteerCat().Pursue([&] { return vacuum->GetPosition(); }, isNear, 1, 20)) continue;
        // It drives on meanwhile, so the jump goes on the run, at where it is now.
        RunAtAndJump(game, vacuum->GetPosition());
    }
    return isOn();
}

void OpenMinigame(HouseTest& game, const std::string& path) {
    game.Approach(path, 3.5f);
    game.player.Tap("ContextButtons/Use");
    if (!game.player.WaitToSee("Play!", 3)) throw Error("the intro of {} did not open", path);
}

int WhackMolesToTheEnd(HouseTest& game, const MoleWhackInteractable& moles) {
    int taps = 0;
    while (moles.remainTime > 0) {
        for (const Ref<MoleWhackUnit>& mole : moles.moles) {
            // A player waits until the mole is up out of its hole.
            const bool isUp = mole->retractAnimation->Object().GetLocalPosition().y > -0.3f;
            if (!mole->isOut || mole->busy || !isUp) continue;
            const Vec3 onScreen = Camera::GetMain()->WorldToScreen(mole->GetPosition() + kUp * 0.3f);
            game.player.TapAt({onScreen.x, onScreen.y});
            ++taps;
            if (taps == 3) game.Screenshot("minigames_whack_play");
            break;
        }
        game.RunFrames();
    }
    return taps;
}

bool CatchAndBringBack(HouseTest& game, const MouseUnitInteractable& mouse, const SceneObject& crate) {
    if (!ChaseDown(game, mouse)) return false;
    const auto atCrate = [&] { return distance(HouseTest::Cat().GetPosition(), crate.GetPosition()) <= 3.5f; };
    if (!game.SteerCat().Pursue([&] { return crate.GetPosition(); }, atCrate, 3, 15)) return false;
    game.AimAt(crate.GetPosition() + kUp * 0.4f);
    game.player.Tap("ContextButtons/Throw");
    game.RunSeconds(1.5f);
    return !mouse.activated;
}

void BringEveryMouseHome(HouseTest& game) {
    constexpr int kMostTries = 30;
    const MouseChaseInteractable& chase = *game.At<MouseChaseInteractable>(kMouseCrate);
    const SceneObject& crate = *game.ObjectAt(kMouseCrate);
    for (int tries = 0; chase.activated && tries < kMostTries; ++tries) {
        for (const Ref<MouseUnitInteractable>& mouse : chase.mouse) {
            if (!mouse->activated) continue;
            if (CatchAndBringBack(game, *mouse, crate) && chase.caughtAmount == 1)
                game.Screenshot("minigames_mice_caught");
            break;
        }
    }
}

Ref<FishInteractable> GrabAFish(HouseTest& game, const FishTank& tank) {
    const auto fish = tank.Object().FindAllInChildren<FishInteractable>();
    if (fish.empty()) return {};
    const auto nearest = std::ranges::min_element(fish, {}, [](const Ref<FishInteractable>& one) {
        return distance(one->GetPosition(), HouseTest::Cat().GetPosition());
    });
    game.AimAt((*nearest)->GetMiddle());
    game.player.Tap("ContextButtons/Grab");
    game.RunSeconds(0.3f);
    return Held().As<FishInteractable>();
}

void GrabTheBall(HouseTest& game) {
    const CurvedThrowableObject& ball = *game.At<CurvedThrowableObject>(kBall);
    if (Held() == &ball) return;
    game.Approach(kBall, 2.5f);
    game.AimAt(ball.GetMiddle());
    game.player.Tap("ContextButtons/Grab");
    game.RunSeconds(0.3f);
    if (Held() != &ball) throw Error("the cat did not get the ball");
}

void AimAtTheBucket(HouseTest& game) {
    const Vec3 bucket = game.ObjectAt(kBucket)->GetPosition();
    const auto atThrowingDistance = [&] { return distance(Flat(HouseTest::Cat().GetPosition()), Flat(bucket)) < 5; };
    if (!game.SteerCat().Pursue([&] { return bucket; }, atThrowingDistance, 4.5f, 20))
        throw Error("never got to throwing distance of the bucket");
    // Over the near rim, at the inside of the far wall.
    const Vec3 away = Normalized(Flat(bucket - HouseTest::Cat().GetPosition()));
    game.AimAt(bucket + away * 0.6f + kUp * 0.45f);
    game.RunFrames(2);
}

}  // namespace fennick
