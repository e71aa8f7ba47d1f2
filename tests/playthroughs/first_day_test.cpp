/*
 * Plays the house mode as a person would, by taps, walks and throws, and checks the screen, the
 * saved data and the scene after each step. The first test runs its chapters in a fixed order
 * because each builds on the state left before it: the task index climbs to 5 on the way, and the
 * level, the cookies and the open living room are looked for again after a restart. The second
 * test starts from a returning player's save and goes from room to room. Steps that may go wrong
 * by chance are given to Persist as a goal and an attempt that can be repeated.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/characters/actor/character.h"
#include "game/house/hints/hint_indicator.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/household/family/ai_controller.h"
#include "game/household/interaction/interact_event_controller.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room.h"
#include "game/household/rooms/room_manager.h"
#include "support/prankster_test.h"
#include "support/start_up.h"

namespace fennick {
namespace {

/// A new player's first session, from an empty save. Each chapter goes on from the one before.
class FirstDay : public PranksterTest {
protected:
    // The first-play flag is read twice on the way: it must still be set while the kitten's line
    // is up, and be cleared by the time Begin can be touched. The second check comes before the
    // tap, so it is reaching the welcome that ends the first play, not leaving it.
    void MeetTheFamily() {
        StartInMenu();
        RunSeconds(1);
        Screenshot("house_start_menu");
        player.CheckLayout();
        EXPECT_FALSE(player.CanTouch("Jump"));

        player.Tap("StartMenu/Play");
        ASSERT_TRUE(player.WaitToSee("Our new kitten!"));
        RunSeconds(1.5f);
        Screenshot("house_intro_mommy");
        WaitFor("the greeting", [&] { return player.CanTouch("Say hello!"); });
        // Longer than the loop, which waits for as long as it takes.
        RunSeconds(10.5f);
        Screenshot("house_intro_greeting");
        player.CheckLayout();

        player.Tap("Say hello!");
        RunSeconds(1.05f);
        Screenshot("house_intro_slap");
        ASSERT_TRUE(player.WaitToSee("This is MY house now."));
        Screenshot("house_intro_kitten");
        EXPECT_TRUE(BriselDataManager::IsFirstTimePlay()) << "an intro that is cut short is shown again";

        WaitFor("the welcome", [&] { return player.CanTouch("Introduction/Panel/Begin"); });
        EXPECT_FALSE(BriselDataManager::IsFirstTimePlay());
        RunSeconds(0.5f);
        Screenshot("house_welcome");
        player.Tap("Introduction/Panel/Begin");
        WaitForControls(1);
        // A margin of 1 leaves room for the energy that drains between the start of play and this
        // line.
        EXPECT_NEAR(House().energySystem->currentEnergy, D_EnergySystem::baseEnergy, 1);
        RunSeconds(0.5f);
        Screenshot("house_first_look");
        player.CheckLayout();
    }

    void WalkAndLook() {
        const Vec3 start = Cat().GetPosition();
        player.Walk({0, 1}, 0.4f);
        // The baby may crawl across the way, so this asks only that the push walks the cat.
        EXPECT_GT(Cat().GetPosition().z - start.z, 1);
        EXPECT_FALSE(player.Sees("Drag to walk"));

        const Vec3 ceilingLamp{-16, 6, -8};
        SteerCat().WalkTo({-11, 0, -9});
        AimAt(ceilingLamp);
        // The angle is measured from the camera's own position, not the cat's, since the two
        // differ and the lamp is near enough for that to matter.
        const SceneObject& eye = Camera::GetMain()->Object();
        EXPECT_LT(Angle(eye.GetForward(), ceilingLamp - eye.GetPosition()), 5);
        AimAt({-20, 1.5f, -5});
        Screenshot("house_kid_room");

        // The paws' moves are heard, the jump as much as the claw.
        const Ref<AudioSource> paws = House().interactManager->Object().Find<AudioSource>();
        for (const char* move : {"Jump", "Claw"}) {
            // The source must fall silent before each tap, or the tail of an earlier sound, such
            // as the jump's when the claw's turn comes, would pass for the new one.
            ASSERT_TRUE(RunUntil([&] { return !paws->IsPlaying(); }, 2));
            player.Tap(move);
            EXPECT_TRUE(paws->IsPlaying()) << move << " is silent";
            RunSeconds(1);
        }
    }

    static int TaskIndex() { return BriselDataManager::GetCurrentTaskIndex(); }
    static size_t CountHints() { return House().levelManager->hintProvider->activeIndicators.size(); }

    // Each goal asks for an exact task index, so the three steps must run in this order and stop
    // at 1, 2 and 3. The free hints are counted alongside: one for the first task, three for the
    // second, none after that.
    void LearnToGrabThrowAndEat() {
        EXPECT_TRUE(player.Sees("Pick up a toy"));
        EXPECT_EQ(CountHints(), 1u);
        Persist(
            "a toy", [] { return TaskIndex() == 1; }, [&] { Fetch("toy_block"); });
        ASSERT_TRUE(player.WaitToSee("TASK DONE!"));
        RunSeconds(0.8f);
        Screenshot("house_task_done");
        EXPECT_EQ(BriselDataManager::GetCookie(), 5);
        EXPECT_EQ(CountHints(), 3u);
        // The loop below compares each hint's target with the held toy, which would prove nothing
        // if the paw were empty.
        ASSERT_TRUE(Held());
        for (const Ref<HintIndicator>& hint : House().levelManager->hintProvider->activeIndicators)
            EXPECT_NE(hint->targetHintObject.interactObject, Held()) << "a hint points into the paw";

        // An attempt throws once, so it takes several to reach three throws. The first begins with
        // the block still in the paw from the task before, hence the fetch only when nothing is
        // held.
        Persist(
            "three throws", [] { return TaskIndex() == 2; },
            [&] {
                if (!Held()) Fetch("toy_block");
                Screenshot("house_hints");
                ThrowAt(kNurseryRug);
            });
        EXPECT_EQ(CountHints(), 0u) << "only the first two tasks have free hints";

        // Declared outside the attempt so that it outlives it, and set after the cookie is
        // fetched, right before eating. Energy spent on the walk therefore doesn't count against
        // the gain, and a repeated attempt overwrites the old value.
        float hungry = 0;
        Persist(
            "a snack", [] { return TaskIndex() == 3; },
            [&] {
                Fetch("cookie");
                hungry = House().energySystem->currentEnergy;
                Press("Eat");
            });
        EXPECT_GT(House().energySystem->currentEnergy, hungry);
    }

    void SmashAVaseAndGetCaught() {
        int catches = 0;
        // The listener holds references to this method's locals, so it must be removed before the
        // method returns. An ASSERT added between here and the removal could return early and
        // leave it counting into a dead variable.
        const ListenerId counting = House().interactManager->eventController->OnCatDamaged.Add(House(), [&] {
            ++catches;
            Screenshot("house_caught");
        });
        const auto isChased = [] { return House().roomManager->familyController->IsChasingPlayer(); };
        // The vase is thrown at a point two units to the side of mommy, so it breaks close to her.
        const auto smash = [&] {
            Fetch("vase");
            Follow(Member("mommy"), 6);
            ThrowAt(Member("mommy").GetPosition() + kRight * 2.f);
        };
        Persist(
            "a smashed vase", [] { return TaskIndex() == 4; }, smash);
        // Catches are counted from the top of the method, so one made during the smashing already
        // meets this goal. Otherwise an attempt either smashes another vase to start a chase, or
        // looks at mommy and waits until she catches the cat or gives up; an escape simply leads
        // to another vase next time.
        Persist(
            "a catch", [&] { return catches > 0; },
            [&] {
                if (!isChased()) return smash();
                AimAt(Member("mommy").GetPosition() + kUp * 3.f);
                WaitFor("the chase to end", [&] { return catches > 0 || !isChased(); });
            });
        House().interactManager->eventController->OnCatDamaged.Remove(counting);
    }

    void FeedTheBabyAndOpenTheLivingRoom() {
        EXPECT_FALSE(At<Room>("Rooms/LivingRoom")->isUnlocked);
        Persist(
            "a fed baby", [] { return TaskIndex() == 5; },
            [&] {
                Fetch("baby_bottle");
                ThrowAt(Member("baby"), 1.2f);
            });
        // The goal line at z 3 lies short of the target at 4.5, so a cat that stops up to 1 away,
        // at 3.5, still counts as inside.
        Persist(
            "the living room", [] { return Cat().GetPosition().z > 3; },
            [&] {
                GoTo({-15, 0, 4.5f}, 1);
            });
        EXPECT_TRUE(HasMet("LEVEL UP!"));
        EXPECT_TRUE(player.Sees("LEVEL 2"));
        AimAt({-17, 2, 12});
        Screenshot("house_living_room");
    }

    void KnockDaddyOut() {
        Persist(
            "a knock-out", [&] { return Member("daddy").IsKnockedOut(); },
            [&] {
                if (!Held()) Fetch("toy_block");
                ThrowAt(Member("daddy"), 3.9f);
            });
        RunSeconds(1.5f);
        // The view is aimed at the hips bone, found at any depth under daddy, so that it follows
        // the fallen body and not the root of the character.
        AimAt(Member("daddy").Object().FindChild("**/Hips")->GetPosition());
        Screenshot("house_knock_out");
    }

    void IdleThroughATeaBreakUntilFainting() {
        ClearTheWay();
        // The text is the start of the countdown's last ten seconds, 00:09 down to 00:00, so the
        // 11 seconds allowed for the tea break below are enough even when it is first seen at
        // 00:09.
        ASSERT_TRUE(player.WaitToSee("AD IN: 00:0", 200));
        const int cookies = BriselDataManager::GetCookie();
        ASSERT_TRUE(player.WaitToSee("Tea break!", 11));
        RunSeconds(0.6f);
        Screenshot("house_tea_break");
        WatchAd(*this);
        EXPECT_EQ(BriselDataManager::GetCookie(), cookies + 5);

        // A reference, so the conditions below and the check after the refill read the live value.
        const float& energy = House().energySystem->currentEnergy;
        // The wait's own result is dropped because the goal decides. It also ends on an
        // interruption, which hands control back to Persist before the next attempt goes on
        // waiting.
        Persist(
            "an empty tank", [&] { return energy <= 0; },
            [&] { (void)RunUntil([&] { return energy <= 0 || IsInterrupted(); }, 130); });
        ASSERT_TRUE(player.WaitToSee("Out of energy!"));
        RunSeconds(0.6f);
        Screenshot("house_faint");
        player.CheckLayout();
        player.Tap("Refill");
        WatchAd(*this);
        ClearTheWay();
        EXPECT_NEAR(energy, D_EnergySystem::baseEnergy, 10);
    }

    void WinAChaseRound() {
        player.Tap("Chase!");
        player.Tap("Invitation/Panel/Content/Go");
        WaitForLobby();
        Play();
        OutlastTheClock();
        ASSERT_TRUE(player.WaitToSee("YOU WIN!"));
        player.Tap("STOP!");
        WaitForMenu();
        PlayIntro();
    }

    // The cookies are read before the restart, so the screen is compared with what was held then
    // and not with what was loaded. Each listed text must equal a whole text on the screen, which
    // is why the trailing space in the task's name counts; other texts may be there too. The
    // kitchen must still be locked, so loading may not open more than was earned.
    void FindEverythingStillThereAfterARestart() {
        const std::string cookies = std::to_string(BriselDataManager::GetCookie());
        Restart();
        StartAtHome();
        EXPECT_THAT(player.ReadScreen(), testing::IsSupersetOf<std::string>({"LEVEL 2", "Switch the TV ", cookies}));
        EXPECT_TRUE(At<Room>("Rooms/LivingRoom")->isUnlocked);
        EXPECT_FALSE(At<Room>("Rooms/Kitchen")->isUnlocked);
        EXPECT_EQ(FennickGameManager::GetCurrentChaseLevel(), 1);
    }

    static constexpr Vec3 kNurseryRug{-16, 0, -8};
};

// A failed ASSERT returns from its own chapter alone. The wrapper ends the test there as well, so
// later chapters don't run from a state that was never reached.
TEST_F(FirstDay, FromTheSplashToAHouseFullOfMischief) {
    ASSERT_NO_FATAL_FAILURE(MeetTheFamily());
    ASSERT_NO_FATAL_FAILURE(WalkAndLook());
    ASSERT_NO_FATAL_FAILURE(LearnToGrabThrowAndEat());
    ASSERT_NO_FATAL_FAILURE(SmashAVaseAndGetCaught());
    ASSERT_NO_FATAL_FAILURE(FeedTheBabyAndOpenTheLivingRoom());
    ASSERT_NO_FATAL_FAILURE(KnockDaddyOut());
    ASSERT_NO_FATAL_FAILURE(IdleThroughATeaBreakUntilFainting());
    ASSERT_NO_FATAL_FAILURE(WinAChaseRound());
    ASSERT_NO_FATAL_FAILURE(FindEverythingStillThereAfterARestart());
}

TEST_F(FirstDay, EveryRoomCanBeWalkedIntoOnceItIsOpen) {
    SaveReturningPlayer(8);
    StartAtHome();
    // Each row gives a name for the step and its picture, the spot to stand on and the point to
    // look at. The spots at a height of 7.5 are on the upper floor.
    const std::tuple<const char*, Vec3, Vec3> views[] = {
        {"living_room", {-14, 0, 2.5f}, {-18, 2, 12}},
        {"hall", {-3.5f, 0, -12}, {1, 3, 0}},
        {"dining_room", {8.5f, 0, -9}, {20, 2, -8}},
        {"kitchen", {10, 0, 4.5f}, {19, 2, 12}},
        {"garden", {-6, 0, 38}, {4, 4, 20}},
        {"bedroom", {-10, 7.5f, 6}, {-19, 9, 11}},
        {"sister_room", {-11, 7.5f, -5}, {-21, 9, -12}},
        {"study", {10, 7.5f, -11}, {22, 9, -5}},
        {"bathroom", {12, 7.5f, 5}, {21, 9, 13}},
    };
    // The lambdas take the place by a name of their own: clang's parser cannot capture a structured binding yet.
    for (const auto& [room, place, sight] : views) {
        // Arrival is judged at 1.5 while the walk aims for 1, so a cat that stops at the edge of
        // the walk's margin still passes.
        Persist(
            room, [&, &to = place] { return distance(Cat().GetPosition(), to) < 1.5f; },
            [&, &to = place] { GoTo(to, 1); });
        ClearTheWay();
        AimAt(sight);
        Screenshot(std::string("house_room_") + room);
    }
}

}  // namespace
}  // namespace fennick
