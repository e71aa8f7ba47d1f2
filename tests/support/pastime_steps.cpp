/*
 * Plays the house's pastimes as a person would: a step brings the cat to a place, aims the view,
 * taps a button and runs the game for a moment so that it can respond. The steps read live game
 * objects to learn where things are, but act through the touch player. PickUp, Reach and StrideTo
 * are the shared ways of getting to something, and the right paw's single slot tells whether a
 * grab worked. Some steps raise an error when they cannot go on, while the chases and the vacuum
 * hop return false so that a caller may try again.
 */
#include "support/pastime_steps.h"

#include "engine/effects/tween_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/characters/actor/character.h"
#include "game/house/digging/digger_shovel.h"
#include "game/house/digging/digging_core.h"
#include "game/house/digging/ore_object.h"
#include "game/house/digging/ore_spawner.h"
#include "game/house/machines/gclicker_controller.h"
#include "game/house/minigames/curved_throwable_object.h"
#include "game/house/minigames/fish_interactable.h"
#include "game/house/minigames/fish_tank.h"
#include "game/house/minigames/mole_whack_interactable.h"
#include "game/house/minigames/mole_whack_unit.h"
#include "game/house/minigames/mouse_chase_interactable.h"
#include "game/house/minigames/mouse_unit_interactable.h"
#include "game/household/creatures/vobbi.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/interactable_object.h"
#include "game/household/objects/shovel_object.h"
#include "game/household/objects/vobbi_object.h"
#include "game/household/vacuum/zade_ride_checker.h"
#include "support/start_up.h"

namespace fennick {

// A failed ASSERT returns from this function only, so a caller that must not go on has to check
// for the failure itself.
void GetOn(HouseTest& game, const Machine& machine) {
    game.Approach(fmt::format("Pastimes/Machines/{}/Blink", machine.name), 0.6f);
    ASSERT_TRUE(game.player.WaitToSee(machine.button, 3)) << machine.name;
    game.player.Tap(machine.button);
    ASSERT_TRUE(game.player.WaitToSee(machine.prompt, 5)) << machine.name;
}

// Returns the sum of the pauses between taps. It stops when the machine does or when `seconds` is
// reached, so the result may pass that limit by up to one pause.
float TapUntilDone(HouseTest& game, const Machine& machine, float seconds) {
    constexpr float kPauseSeconds = 0.12f;
    float played = 0;
    while (GclickerController::Instance->isPlaying && played < seconds) {
        game.player.Tap("Clicker/TapArea");
        game.RunSeconds(kPauseSeconds);
        played += kPauseSeconds;
        // A window of half a pause either way lets in a single tap: the 25th brings the total to
        // 3.0 seconds, while the 24th and 26th are 0.12 away.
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

// Empty when nothing is in the paw.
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
    // One deadline covers the whole chase, and each pursuit below gets only the time that is left
    // of it.
    const float giveUp = Time::GetRealTime() + kChaseSeconds;
    // Negative while the mouse is not on offer; otherwise the frame at which the present offer was
    // first seen.
    int offeredSince = -1;
    const auto isOfferedSteadily = [&] {
        if (!IsOffered(game, mouse)) {
            offeredSince = -1;
            return false;
        }
        if (offeredSince < 0) offeredSince = Time::GetFrame();
        // The offer has to last into a later frame: one first seen at frame 100 counts from 101,
        // and any lapse starts the wait again.
        return Time::GetFrame() > offeredSince;
    };
    while (mouse.activated && Time::GetRealTime() < giveUp) {
        const auto isInReach = [&] {
            // The offer is asked for first, so its frame is kept up to date even when the cat is
            // already within reach.
            return isOfferedSteadily() || distance(HouseTest::Cat().GetPosition(), mouse.GetPosition()) <= kReach;
        };
        const float left = giveUp - Time::GetRealTime();
        if (!game.SteerCat().Pursue([&] { return mouse.GetPosition(); }, isInReach, kReach - 0.5f, left)) return false;
        // Near it but not offered: it is below the view, so look down at it.
        if (!isOfferedSteadily()) game.AimAt(mouse.GetMiddle());
        // Aiming runs the game for a while, in which the mouse may have darted off, so the chase
        // goes round again instead of tapping.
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
    // The first match wins if several things share the name, and things that are hidden are not
    // asked for.
    for (const auto& candidate : Scenes::FindAll<InteractableObject>()) {
        if (candidate->Object().name == name) return candidate->Object();
    }
    throw Error("there is no {}", name);
}

/// The paw holds one thing at a time: whatever is in it goes down before another is taken.
void LetGoOfWhatIsHeld(HouseTest& game) {
    if (!Held()) return;
    game.player.Tap("ContextButtons/Throw");
    game.RunSeconds(0.5f);
}

// Compares identity, not names, so another thing of the same name in the paw does not count.
bool IsHeld(const SceneObject& thing) {
    const auto& held = InteractManager::Instance->rightHand.inHandObject;
    return held && &held->Object() == &thing;
}

}  // namespace

// Returns at once if the thing is already in the paw; otherwise it must end up there, or an error
// is raised. The thing needs a collider, whose bounds give the point to aim at.
void PickUp(HouseTest& game, const SceneObject& thing) {
    constexpr float kReach = 2.2f;
    if (IsHeld(thing)) return;
    LetGoOfWhatIsHeld(game);
    const auto isNear = [&] {
        // Height is left out, so a thing above or below the cat can still count as near.
        return distance(Flat(HouseTest::Cat().GetPosition()), Flat(thing.GetPosition())) <= kReach;
    };
    if (!game.SteerCat().Pursue([&] { return thing.GetPosition(); }, isNear, kReach, 30))
        throw Error("never got near {}", thing.name);
    game.AimAt(thing.Find<Collider>()->GetBounds().GetCenter());
    game.player.Tap("ContextButtons/Grab");
    game.RunSeconds(1);
    if (!IsHeld(thing)) throw Error("the cat did not get {}", thing.name);
}

// Pushes the stick towards the point relative to where the camera looks, without turning the view
// first. A point straight ahead gives (0, 0.5), and one at a bearing of 90 degrees gives (0.5, 0).
void RunAtAndJump(HouseTest& game, Vec3 point) {
    constexpr float kPush = 0.5f;
    const Vec3 cat = HouseTest::Cat().GetPosition();
    const float bearing =
        glm::radians(SignedAngle(Flat(Camera::GetMain()->Object().GetForward()), Flat(point - cat), kUp));
    game.player.PushJoystick(kPush * Vec2{std::sin(bearing), std::cos(bearing)});
    game.player.Tap("Jump");
    // The stick stays pushed after the tap so that the jump carries the cat forward; the longer
    // wait below lets it land.
    game.RunSeconds(0.2f);
    game.player.ReleaseJoystick();
    game.RunSeconds(0.5f);
}

void DunkTheBasketball(HouseTest& game) {
    constexpr float kJumpRise = 2;
    constexpr float kToTheTop = 0.42f;
    PickUp(game, Toy("Basketball"));
    // Subtracting the ring's own height puts the goal on the ground, at (20.3, 0, 37.55), which is
    // 1.6 short of the ring along z.
    game.SteerCat().WalkTo(kRing - Vec3{0, kRing.y, 1.6f}, 0.3f);
    // Aimed from the ground as the eye will see it from the top of the jump.
    game.AimAt(kRing - kUp * kJumpRise);
    game.player.Tap("Jump");
    // The throw waits for the top of the jump, where the eye is about 2 higher and an aim at
    // height 0.3 has become one at the ring's 2.3.
    game.RunSeconds(kToTheTop);
    game.player.Tap("ContextButtons/Throw");
    game.RunSeconds(0.2f);
    game.Screenshot("stall_hoop");
    game.RunSeconds(1.5f);
}

void SendTheBeachBallDownTheSlide(HouseTest& game) {
    PickUp(game, Toy("BeachBall"));
    game.SteerCat().WalkTo(kFootOfTheSteps, 0.4f);
    // Looks along z, up the steps, so that pushing the stick forward in the loop climbs them.
    game.AimAt(kFootOfTheSteps + Vec3{0, 1, 6});
    // The cat counts as up from a height of 2.8, a little under the deck's 3.
    const auto isOnTheDeck = [] { return HouseTest::Cat().GetPosition().y > kDeckHeight - 0.2f; };
    // Each hop lets go of the stick and waits for the landing before the height is tested again;
    // eight hops are the most.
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
    // The spot and the net share a z of 22, so the shot goes straight along x over 6 units, at a
    // height of 1.
    game.AimAt(kGoalNet);
    game.player.Tap("ContextButtons/Throw");
    game.RunSeconds(0.15f);
    game.Screenshot("stall_goal");
    game.RunSeconds(0.85f);
}

// Returns whether the cat got on within twelve attempts. Being on is tested before each attempt
// and once more at the end, so a ride that has already begun costs nothing.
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
        // The vacuum keeps moving, so its position is read again at each query. A pursuit that
        // fails still uses up an attempt.
        if (!game.SteerCat().Pursue([&] { return vacuum->GetPosition(); }, isNear, 1, 20)) continue;
        // It drives on meanwhile, so the jump goes on the run, at where it is now.
        RunAtAndJump(game, vacuum->GetPosition());
    }
    return isOn();
}

// Approaches the game's object and opens its intro, but does not press Play, which is left to the
// caller.
void OpenMinigame(HouseTest& game, const std::string& path) {
    game.Approach(path, 3.5f);
    game.player.Tap("ContextButtons/Use");
    if (!game.player.WaitToSee("Play!", 3)) throw Error("the intro of {} did not open", path);
}

// Returns the number of taps sent, which may differ from the number of moles hit. The round must
// already be running, because with no time remaining this returns 0 at once.
int WhackMolesToTheEnd(HouseTest& game, const MoleWhackInteractable& moles) {
    int taps = 0;
    while (moles.remainTime > 0) {
        for (const Ref<MoleWhackUnit>& mole : moles.moles) {
            // A player waits until the mole is up out of its hole.
            const bool isUp = mole->retractAnimation->Object().GetLocalPosition().y > -0.3f;
            if (!mole->isOut || mole->busy || !isUp) continue;
            // Aims 0.3 above the mole's own position, then turns that point into the screen
            // position to touch.
            const Vec3 onScreen = Camera::GetMain()->WorldToScreen(mole->GetPosition() + kUp * 0.3f);
            game.player.TapAt({onScreen.x, onScreen.y});
            ++taps;
            if (taps == 3) game.Screenshot("minigames_whack_play");
            // One tap at most goes out before the next frame, so the mole's state can change
            // before it is looked at again.
            break;
        }
        game.RunFrames();
    }
    return taps;
}

// Chases one mouse, carries it to the crate and throws it in. True only if the mouse is no longer
// active afterwards; a false result may come from the chase, the walk or the throw.
bool CatchAndBringBack(HouseTest& game, const MouseUnitInteractable& mouse, const SceneObject& crate) {
    if (!ChaseDown(game, mouse)) return false;
    const auto atCrate = [&] { return distance(HouseTest::Cat().GetPosition(), crate.GetPosition()) <= 3.5f; };
    if (!game.SteerCat().Pursue([&] { return crate.GetPosition(); }, atCrate, 3, 15)) return false;
    game.AimAt(crate.GetPosition() + kUp * 0.4f);
    game.player.Tap("ContextButtons/Throw");
    // The throw needs time to arrive before the mouse's state is read.
    game.RunSeconds(1.5f);
    return !mouse.activated;
}

void BringEveryMouseHome(HouseTest& game) {
    constexpr int kMostTries = 30;
    const MouseChaseInteractable& chase = *game.At<MouseChaseInteractable>(kMouseCrate);
    const SceneObject& crate = *game.ObjectAt(kMouseCrate);
    // Stops after thirty tries without raising an error, so the caller has to check whether the
    // chase is still active.
    for (int tries = 0; chase.activated && tries < kMostTries; ++tries) {
        for (const Ref<MouseUnitInteractable>& mouse : chase.mouse) {
            if (!mouse->activated) continue;
            if (CatchAndBringBack(game, *mouse, crate) && chase.caughtAmount == 1)
                game.Screenshot("minigames_mice_caught");
            // Each try deals with the first mouse that is still out and then starts over, so one
            // that got away is taken up again.
            break;
        }
    }
}

Ref<FishInteractable> GrabAFish(HouseTest& game, const FishTank& tank) {
    const auto fish = tank.Object().FindAllInChildren<FishInteractable>();
    // Without this, the nearest of no fish would be the end of the list, which must not be
    // dereferenced.
    if (fish.empty()) return {};
    const auto nearest = std::ranges::min_element(fish, {}, [](const Ref<FishInteractable>& one) {
        return distance(one->GetPosition(), HouseTest::Cat().GetPosition());
    });
    game.AimAt((*nearest)->GetMiddle());
    game.player.Tap("ContextButtons/Grab");
    game.RunSeconds(0.3f);
    // Reports what the paw holds now, which may be another fish than the one aimed at.
    return Held().As<FishInteractable>();
}

void GrabTheBall(HouseTest& game) {
    // Once thrown it lies wherever it came to rest, outside the game's corner.
    const auto balls = Scenes::FindAll<CurvedThrowableObject>();
    if (balls.empty()) throw Error("there is no ball for the bucket");
    const CurvedThrowableObject& ball = *balls.front();
    // Checked before the paw is emptied, or a ball already held would be thrown away.
    if (Held() == &ball) return;
    LetGoOfWhatIsHeld(game);
    // Approach raises an error when the walk does not arrive, and that is the sign to hop instead.
    try {
        game.Approach(ball.Object().GetPath(), 2.5f);
    } catch (const Error&) {
        // Stuck in a corner of the fence that the walk does not see out of: hop out of it towards the ball.
        StrideTo(game, ball.GetPosition(), 2.5f);
    }
    // Both ways of arriving meet here. StrideTo only faces the spot, so the view has to be put on
    // the ball's middle before the grab.
    game.AimAt(ball.GetMiddle());
    game.player.Tap("ContextButtons/Grab");
    game.RunSeconds(0.3f);
    if (Held() != &ball) {
        const Vec3 at = ball.GetPosition();
        throw Error("the cat did not get the ball, at {:.1f}, {:.1f}, {:.1f}", at.x, at.y, at.z);
    }
}

void AimAtTheBucket(HouseTest& game) {
    const Vec3 bucket = game.ObjectAt(kBucket)->GetPosition();
    // Distance is measured over the ground, and under 5 is close enough to throw from.
    const auto atThrowingDistance = [&] { return distance(Flat(HouseTest::Cat().GetPosition()), Flat(bucket)) < 5; };
    // From a corner of the fence that the walk does not see out of, hop out towards the bucket.
    if (!game.SteerCat().Pursue([&] { return bucket; }, atThrowingDistance, 4.5f, 20)) StrideTo(game, bucket, 4.5f);
    // Over the near rim, at the inside of the far wall.
    const Vec3 away = Normalized(Flat(bucket - HouseTest::Cat().GetPosition()));
    // With the bucket at the origin and the cat 4 away along negative z, `away` is (0, 0, 1) and
    // the aim is (0, 0.45, 0.6).
    game.AimAt(bucket + away * 0.6f + kUp * 0.45f);
    game.RunFrames(2);
}

std::string Keepsake(const std::string& path) { return fmt::format("{}/{}", kKeepsakes, path); }

// Errors from WatchAd are dropped, so this can be called on the mere chance of an ad; the step
// that follows finds out whether the controls are back.
void SitThroughAnyAd(HouseTest& game) {
    try {
        WatchAd(game);
    } catch (const std::exception&) {
    }
}

void Reach(HouseTest& game, const std::string& path, float within) {
    constexpr int kAttempts = 4;
    constexpr float kCatchSeconds = 40;
    // The loop has no condition of its own: it ends by returning on success or by passing on the
    // fourth failure.
    for (int attempt = 1;; ++attempt) {
        try {
            // The cat may be without its controls when this is called, so each attempt first waits
            // up to 40 seconds for them.
            game.WaitForControls(kCatchSeconds);
            game.Approach(path, within);
            return;
        } catch (const std::exception&) {
            // The last error goes out unchanged, so the test shows why the walk failed. After the
            // first three, an ad may have been in the way.
            if (attempt == kAttempts) throw;
            SitThroughAnyAd(game);
        }
    }
}

// Goes to the keepsake and uses it, with one closer approach if the Use button is not up: a
// `within` of 3 becomes 1.5.
void UseKeepsake(HouseTest& game, const std::string& path, float within) {
    Reach(game, Keepsake(path), within);
    // Something nearer may have taken the aim: a person steps closer and looks again.
    if (!game.player.CanTouch("ContextButtons/Use")) Reach(game, Keepsake(path), within / 2);
    game.player.Tap("ContextButtons/Use");
    game.RunSeconds(0.6f);
}

void TypeCode(HouseTest& game, std::string_view digits) {
    for (const char digit : digits) {
        game.player.Tap(fmt::format("Digit{}", digit));
        // Keeps the taps apart, so that a code such as 11 presses the same button twice.
        game.RunSeconds(0.15f);
    }
}

// Unlike PickUp, this does not empty the paw first, so call it with nothing else held.
void TakeTheCreature(HouseTest& game, std::string_view name) {
    // Hidden creatures are searched too, so the error below means that no loaded creature has this
    // name.
    const auto creatures = Scenes::FindAll<Vobbi>(Search::IncludeHidden);
    const auto found =
        std::ranges::find_if(creatures, [&](const Ref<Vobbi>& one) { return one->Object().name == name; });
    if (found == creatures.end()) throw Error("there is no creature {}", name);
    const Ref<Vobbi> creature = *found;
    if (Held() == creature->vobbiObject) return;
    Reach(game, creature->Object().GetPath(), 1.6f);
    game.AimAt(creature->vobbiObject->GetMiddle());
    game.player.Tap("ContextButtons/Grab");
    game.RunSeconds(0.5f);
}

// Throws whatever is in the paw at a point one unit above the spot, so the creature must have been
// taken first.
void PutOnTheStage(HouseTest& game, std::string_view spot) {
    const std::string path = Keepsake(fmt::format("Stage/Spots/{}", spot));
    Reach(game, path, 5.5f);
    game.AimAt(game.ObjectAt(path)->GetPosition() + kUp);
    game.player.Tap("ContextButtons/Throw");
    // Leaves time for the throw to land and for the stage to respond before the caller looks.
    game.RunSeconds(3);
}

// Runs straight at the spot and hops on the way, for places that the ordinary walk does not get
// through. Sixty strides of a quarter second are the most, and an error is raised if the cat still
// ends up too far away.
void StrideTo(HouseTest& game, Vec3 spot, float within) {
    for (int step = 0; step < 60 && distance(Flat(HouseTest::Cat().GetPosition()), Flat(spot)) > within; ++step) {
        // Faced anew at each stride, so that pushing straight forward keeps correcting the course.
        game.SteerCat().Face(spot);
        game.player.PushJoystick({0, 1});
        // Jumps on strides 0, 3, 6 and so on, which is at least 0.75 seconds apart.
        if (step % 3 == 0) game.player.Tap("Jump");
        game.RunSeconds(0.25f);
    }
    game.player.ReleaseJoystick();
    game.RunSeconds(0.3f);
    // Measured again after the stick is released, since the cat may have moved on while it came to
    // rest.
    const float away = distance(Flat(HouseTest::Cat().GetPosition()), Flat(spot));
    if (away > within) throw Error("never got there; stuck {:.1f} away", away);
}

void TakeTheShovel(HouseTest& game) {
    const Ref<ShovelObject> shovel = DiggingCore::Instance->ShovelController()->currentShovel;
    if (!shovel) throw Error("there is no shovel");
    // Returns before walking, so the steps that need the shovel can call this whether or not it is
    // held.
    if (Held() == shovel) return;
    game.SteerCat().WalkTo(shovel->GetPosition(), 1.5f);
    game.AimAt(shovel->GetMiddle());
    game.player.Tap("ContextButtons/Grab");
    game.RunSeconds(0.5f);
    if (Held() != shovel) throw Error("the cat did not get the shovel");
}

// Empty when no ore lies above the depth limit.
Ref<OreObject> FindShallowOreNear(Vec3 point) {
    constexpr float kTopFloor = 1.8f;
    Ref<OreObject> nearest;
    const auto gap = [&](const Ref<OreObject>& ore) { return distance(Flat(ore->GetPosition()), Flat(point)); };
    for (const Ref<OreObject>& ore : DiggingCore::Instance->Spawner()->Object().FindAllInChildren<OreObject>()) {
        // An ore at height 1.5 is passed over even if it is right under the point, while one at
        // 2.1 competes by its distance over the ground. `nearest` is tested first because `gap`
        // would otherwise dereference an empty reference.
        if (ore->GetPosition().y > kTopFloor && (!nearest || gap(ore) < gap(nearest))) nearest = ore;
    }
    return nearest;
}

void DigUpAnOre(HouseTest& game) {
    constexpr float kSoilTop = 2.8f;
    // The shovel comes first, because the digging further down depends on it being in the paw.
    TakeTheShovel(game);
    const Vec3 stair = game.ObjectAt(kStair)->GetPosition();
    game.SteerCat().WalkTo(stair + Vec3(2.2f, 0, 0), 0.8f);
    const Ref<OreObject> ore = FindShallowOreNear(game.ObjectAt(kSoil)->GetPosition());
    if (!ore) throw Error("no ore is left near the top");
    // The point on the soil's surface straight over the ore: an ore at (4, 2.1, 7) gives (4, 2.8,
    // 7).
    const Vec3 above{ore->GetPosition().x, kSoilTop, ore->GetPosition().z};
    // Stands 1.8 from that point on the side of the stair, so the cat looks down at the soil and
    // not from on top of it.
    StrideTo(game, above + Normalized(Flat(stair - above)) * 1.8f);
    for (int dig = 0; dig < 8 && !ore->isInteractable; ++dig) {
        // Aimed afresh before each dig, in case the last one moved the cat or the view.
        game.AimAt(above);
        game.player.Tap("Dig");
        game.RunSeconds(0.6f);
    }
    if (!ore->isInteractable) throw Error("the ore is still buried");
    // The aim moves from the soil's surface to the ore itself, which is now uncovered and can be
    // collected.
    game.AimAt(ore->GetMiddle());
    game.player.Tap("Collect");
    game.RunSeconds(0.5f);
    // Out by the steps and the stair.
    StrideTo(game, stair + Vec3(-1.6f, 0, 0));
    // Crosses the stair along x, from 1.6 on one side to 2.4 on the other, close to the 2.2 from
    // which the cat set out.
    StrideTo(game, stair + Vec3(2.4f, 0, 0));
}

void OpenTheDigShop(HouseTest& game) {
    // The cat has to be in the zone first: the button is tapped without a wait, so it must be up
    // by the time the walk ends.
    game.SteerCat().WalkTo(game.ObjectAt("Pastimes/Digging/Shop/Zone")->GetPosition(), 0.8f);
    game.player.Tap("SHOVEL UPGRADE");
    game.RunSeconds(0.5f);
}

}  // namespace fennick
