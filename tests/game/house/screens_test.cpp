/*
 * Plays through the house's popups and HUD as a player would, tapping buttons and watching or
 * closing ads, and checks what is paid, what is stored and when control returns. The recurring
 * question is what happens when several screens want to show at once. Saved values are set before
 * the house starts, then the house runs in game time, and many steps take a screenshot with a
 * layout check. Some tests set energy or open a popup directly to avoid a long wait.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/house/hints/hint_indicator.h"
#include "game/house/hints/hint_provider.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/d_level_system.h"
#include "game/house/progress/energy_system.h"
#include "game/house/progress/level_system.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_level_up.h"
#include "game/house/screens/ui_notify.h"
#include "game/house/screens/ui_prank_booster.h"
#include "game/house/tasks/task_system.h"
#include "game/household/objects/interactable_object.h"
#include "platform/preferences.h"
#include "support/family_test.h"
#include "support/prankster_test.h"
#include "support/start_up.h"

namespace fennick {
namespace {

class HouseScreens : public PranksterTest {
protected:
    HouseScreens() {
        SaveReturningPlayer();
        BriselDataManager::SetShowRateGame();
    }

    // The wait lets a screen finish moving before the picture and the layout check. It is real
    // game time, so callers whose next check depends on timing pass their own length.
    void Look(const std::string& screen, float settleSeconds = 1.7f) {
        RunSeconds(settleSeconds);
        Screenshot("house_" + screen);
        player.CheckLayout();
    }

    static void FinishTask() {
        const Ref<Task> task = TaskSystem::Instance->currentTask;
        while (TaskSystem::Instance->currentTask == task) TaskSystem::Instance->CompleteMiniTask(task->arrAcceptTags);
    }

    bool Shows(const std::string& path) const { return ObjectAt("Ui/" + path)->IsActive(); }

    static size_t CountHints() { return House().levelManager->hintProvider->activeIndicators.size(); }
};

TEST_F(HouseScreens, ADoubledRewardPaysOnlyForAWatchedAdAndTheLevelUpWaitsItsTurn) {
    // With 100 needed for a level, 75 plus the task's 30 makes 105: one level up and the 5 left
    // that is checked below.
    BriselDataManager::SetCurrentExp(75);
    StartAtHome();
    FinishTask();
    Look("gains", 0.4f);
    Look("task_done");
    player.Tap("Double it!");
    CloseAdEarly(*this);
    // The plain reward of 5 is there even though the ad was closed early; only the watched ad
    // below brings it to 10.
    EXPECT_EQ(BriselDataManager::GetCookie(), 5);

    RunSeconds(3);
    player.Tap("Double it!");
    WatchAd(*this);
    ASSERT_TRUE(player.WaitToSee("LEVEL UP!"));
    EXPECT_EQ(BriselDataManager::GetCookie(), 10);
    EXPECT_EQ(BriselDataManager::GetCurrentExp(), 5);
    EXPECT_THAT(player.ReadScreen(), testing::IsSupersetOf({"Living Room", "1st Floor", "Daddy", "Family Member"}));
    Look("level_up");
    EXPECT_FALSE(Cat().CanMove());
    player.Tap("Continue");
    EXPECT_FALSE(IsInterrupted());
}

TEST_F(HouseScreens, AnOpenChaseInvitationKeepsALevelUpWaitingForItsAnswer) {
    StartAtHome();
    player.Tap("Chase!");
    RunSeconds(0.5f);
    // This is exactly enough for one level, given while the invitation is still open, so the
    // level-up has to queue behind it.
    House().levelSystem->AddExp(static_cast<float>(LevelSystem::GetExpRequiredToLevelUp()));
    RunSeconds(1.5f);
    EXPECT_FALSE(Shows("LevelUp"));
    EXPECT_TRUE(player.CanTouch("Invitation/Panel/Content/Go"));
    player.Tap("Invitation/Panel/Close");
    ASSERT_TRUE(player.WaitToSee("LEVEL UP!", 2));
    player.Tap("Continue");
    // The closed invitation must not come back once the level-up is gone, though the Chase! button
    // can still bring it up.
    EXPECT_FALSE(player.CanTouch("Invitation/Panel/Content/Go"));
    EXPECT_TRUE(player.CanTouch("Chase!"));
    EXPECT_TRUE(Cat().CanMove());
}

TEST_F(HouseScreens, ALevelBeyondTheTableHasAnEmptyReward) {
    BriselDataManager::SetLevel(40);
    StartAtHome();
    // 250 experience makes two levels of 100 with 50 left over. The stored level goes from 40 to
    // 42, and the screen shows it one higher, as 43.
    EXPECT_EQ(House().levelSystem->AddExp(250), 2);
    ASSERT_TRUE(player.WaitToSee("Naughtier than ever!"));
    Look("level_up_plain");
    ClearTheWay();
    EXPECT_THAT(player.ReadScreen(), testing::IsSupersetOf({"LEVEL 43", "50/100"}));
}

TEST_F(HouseScreens, OneHintIsFreeAndTheNextCostsAnAd) {
    BriselDataManager::SetCurrentTaskIndex(2);
    StartAtHome();
    player.Tap("Task/Expand");
    ASSERT_TRUE(player.WaitToSee("Jump (0/10)"));
    player.Tap("Task/Hint");
    EXPECT_EQ(CountHints(), 1u);
    EXPECT_FALSE(player.CanTouch("Task/Hint"));
    Look("side_quests");

    FinishTask();
    // Finishing the task removes its hint, so the next count starts from zero.
    EXPECT_EQ(CountHints(), 0u);
    ClearTheWay();
    player.Tap("Task/Hint");
    // The free hint is spent, so the tap alone shows nothing until the ad has been watched.
    EXPECT_EQ(CountHints(), 0u);
    WatchAd(*this);
    RunFrames(3);
    EXPECT_EQ(CountHints(), 1u);
}

TEST_F(HouseScreens, GettingUpFromAFaintCostsWhatCookiesThereAre) {
    // Three cookies are fewer than getting up costs. The price takes all of them, stops at 0 and
    // still gives the full 150 energy.
    BriselDataManager::AddCookie(3);
    StartAtHome();
    House().energySystem->currentEnergy = 0;
    ASSERT_TRUE(player.WaitToSee("Get up"));
    player.Tap("Get up");
    EXPECT_EQ(BriselDataManager::GetCookie(), 0);
    // The drain runs again as soon as the cat is up, hence the tolerance.
    EXPECT_NEAR(House().energySystem->currentEnergy, 150, 2);
    EXPECT_FALSE(IsInterrupted());
}

TEST_F(HouseScreens, ThePrankOfferHandsOverEachKindOfBooster) {
    StartAtHome();
    UiBrain::Instance->ShowPrankBooster();
    EXPECT_FALSE(player.WaitToSee("Secret prank!", 1)) << "none is offered in the first five minutes";

    std::set<std::string> given;
    // An offer may repeat a kind already given, so up to 12 are taken until three different names
    // are collected. The set also keeps them sorted, which the final comparison relies on.
    for (int offer = 0; offer < 12 && given.size() < 3; ++offer) {
        ClearTheWay();
        // Toggle opens the offer directly, past the wait that ShowPrankBooster has just been shown
        // to keep.
        UiBrain::Instance->uiPrankBooster->Toggle(true);
        const float energy = House().energySystem->currentEnergy;
        Look(fmt::format("prank_offer_{}", given.size()), 2);
        // The comparison is exact, because energy must not drain at all while the offer is open,
        // even over the 2 s of Look.
        EXPECT_EQ(House().energySystem->currentEnergy, energy);
        player.Tap("Get it!");
        WatchAd(*this);
        RunSeconds(2);
        ASSERT_TRUE(Held());
        given.insert(Held()->Object().name);
    }
    EXPECT_THAT(given, testing::ElementsAre("lighter", "plumbo", "zapper"));
}

TEST_F(HouseScreens, TheSettingsAreStoredAtOnce) {
    StartInMenu();
    player.Tap("StartMenu/Settings");
    player.Tap("Music");
    // The setting is read while the settings screen is still open, so it cannot depend on closing
    // it. Sound effects must stay as they were.
    EXPECT_FALSE(BriselDataManager::GetMusicSetting());
    EXPECT_TRUE(BriselDataManager::GetSfxSetting());
    Look("settings");
}

TEST_F(HouseScreens, TheContextButtonActsOnceAndCanAskForEmptyPaws) {
    BriselDataManager::SetCurrentTaskIndex(2);
    StartAtHome();
    int uses = 0;
    UiBrain::Instance->ToggleButtonInteract(true, "Knock", {House(), [&] { ++uses; }}, true);
    Persist(
        "a toy", [] { return bool(Held()); }, [&] { Fetch("toy_block"); });
    player.Tap("Knock");
    EXPECT_TRUE(player.WaitToSee("Empty your hand first!!", 1));
    RunSeconds(0.5f);
    Screenshot("house_toast");
    Press("Throw");
    ClearTheWay();
    player.Tap("Knock");
    player.Tap("Knock");
    // Three taps make one use: the first is refused because the cat holds a toy, the second
    // counts, and the third comes after the action is spent.
    EXPECT_EQ(uses, 1);
}

TEST_F(HouseScreens, ANewDayGivesTheFreeHintBackAndAHandPointsAtIt) {
    // Two days back is a past day at whatever hour the test runs. The free hint is marked as used,
    // so only the new day's gift can clear the mark.
    BriselDataManager::SetTimeDailyFreeHint((Time::GetNow() - std::chrono::hours(48)).ToString());
    BriselDataManager::SetFreeHintGranted(true);
    BriselDataManager::SetCurrentTaskIndex(2);
    StartAtHome();
    Look("daily_hint");
    player.Tap("Thanks!");
    EXPECT_FALSE(BriselDataManager::IsFreeHintGranted());

    // The hand is not there after 27 s but is by the end of the 1.7 s in Look. The warning is
    // raised in between, so that both are seen together.
    RunSeconds(27);
    EXPECT_FALSE(Shows("Hud/Task/Hint/Hand"));
    UiBrain::Instance->uiNotify->ShowWarning("This door is locked");
    Look("hint_hand");
    EXPECT_TRUE(Shows("Hud/Task/Hint/Hand") && Shows("Notices/Warning"));
    RunSeconds(10);
    EXPECT_FALSE(Shows("Hud/Task/Hint/Hand") || Shows("Notices/Warning"));
}

TEST_F(HouseScreens, WithNoSideQuestsLeftTheTableSaysSoAndASecondCheerExtendsTheFirst) {
    // An index far past the last set stands for a player who has finished them all.
    BriselDataManager::SetSideQuestsIndex(1000);
    StartAtHome();
    player.Tap("Task/Expand");
    UiBrain::Instance->PopupWellDone(2);
    Look("well_done", 1);
    EXPECT_TRUE(player.Sees("More are coming soon."));
    UiBrain::Instance->PopupWellDone(2);
    // The second cheer starts about 1 s into the first. The first alone would end at about 2 s,
    // yet the sign is still up at 2.9 s and gone by 3.1 s.
    RunSeconds(1.9f);
    EXPECT_TRUE(Shows("WellDone"));
    RunSeconds(0.2f);
    EXPECT_FALSE(Shows("WellDone"));
}

TEST_F(HouseScreens, ANewMembersTileComesAfterTheLastRooms) {
    StartAtHome();
    // This is a copy, so setting the role flag does not change the loaded level data.
    InfoLevelReward reward = House().levelSystem->currentLevelData->GetReward(1);
    reward.isRoleChanged = true;
    House().uiLevelUp->Display(1, reward);
    EXPECT_EQ(At<Text>("Ui/LevelUp/Panel/Tiles/2/Name")->text, "Living Room");
    EXPECT_EQ(At<Text>("Ui/LevelUp/Panel/Tiles/3/Name")->text, "Daddy");
}

TEST_F(HouseScreens, OnlyAWatchedAdRefillsTheTank) {
    BriselDataManager::AddCookie(9);
    StartAtHome();
    House().energySystem->currentEnergy = 0;
    ASSERT_TRUE(player.WaitToSee("Refill"));
    RunSeconds(0.3f);
    EXPECT_TRUE(At<AudioSource>("Ui/Faint")->IsPlaying());
    Look("faint");
    player.Tap("Refill");
    CloseAdEarly(*this);
    // An ad closed early refills nothing, so the cat stays down and Refill can be tapped again.
    EXPECT_FALSE(Cat().CanMove());
    player.Tap("Refill");
    WatchAd(*this);
    WaitForControls(1);
    RunSeconds(12);
    // The tank has been draining for about 12 s since the refill, so slightly less than a full one
    // is expected. The 9 cookies are untouched, as the ad is the whole price.
    EXPECT_NEAR(House().energySystem->currentEnergy, 488, 1);
    EXPECT_TRUE(player.Sees("97%"));
    EXPECT_EQ(BriselDataManager::GetCookie(), 9);
}

TEST_F(HouseScreens, TheWelcomeLeadsToALessonThatGoesAtTheFirstTouch) {
    // This wipes the returning player that the constructor saved, so the game starts as on a first
    // visit.
    Preferences::DeleteAll();
    StartInMenu();
    player.Tap("StartMenu/Play");
    WaitFor("the greeting", [&] { return player.CanTouch("Say hello!"); });
    player.Tap("Say hello!");
    WaitFor("the welcome", [&] { return player.CanTouch("Introduction/Panel/Begin"); });
    Look("welcome");
    // The house waits for the player to read it.
    RunSeconds(3);
    // Exact equality shows that no energy has drained in the 3 s behind the welcome.
    EXPECT_EQ(House().energySystem->currentEnergy, D_EnergySystem::baseEnergy);
    EXPECT_FALSE(ObjectAt("Controls")->IsActive() || Cat().CanMove());
    player.Tap("Introduction/Panel/Begin");
    WaitForControls(1);
    Look("tutorial");
    ASSERT_EQ(CountHints(), 1u);
    // Both directions are flattened to the ground, so a hint placed high or low does not count as
    // out of view.
    const Vec3 toHint = House().levelManager->hintProvider->activeIndicators[0]->GetPosition() - Cat().GetPosition();
    EXPECT_LT(Angle(Flat(toHint), Cat().Object().GetForward()), 40) << "the first hint must be in view";
    EXPECT_TRUE(player.Sees("Drag to look around"));
    // A drag over only 2% of the screen's height is enough to dismiss the lesson.
    player.Swipe({0.6f, 0.5f}, {0.6f, 0.48f});
    EXPECT_FALSE(player.Sees("Drag to look around"));
}

TEST_F(HouseScreens, ControlsComeBackWhateverInterruptsACatch) {
    SaveReturningPlayer(2);
    StartAtHome();
    // The same interruptions are tried at four moments, from the first frame of the catch to 2.4 s
    // into it.
    for (const float secondsIntoCatch : {0.f, 0.9f, 1.6f, 2.4f}) {
        SCOPED_TRACE(secondsIntoCatch);
        AiController& mommy = *At<AiController>("Rooms/**/mommy");
        FamilyTest::PutCat({-16, 0, -9});
        FamilyTest::Stand(mommy, {-16, 0, -6});
        mommy.SetChaseTarget(Cat().Object());
        mommy.human->ChangeState(HumanBehaviorState::Chase);
        WaitFor("the catch", [&] { return !Cat().CanMove(); });
        RunSeconds(secondsIntoCatch);
        // Fainting, a finished task, a level-up and a prank offer all land within about a frame,
        // on top of the running catch.
        House().energySystem->currentEnergy = 0;
        RunFrames();
        FinishTask();
        House().levelSystem->AddExp(100);
        UiBrain::Instance->uiPrankBooster->Toggle(true);

        for (int second = 0; second < 12; ++second) {
            RunSeconds(1);
            if (platform->IsSuspended()) WatchAd(*this);
            // The order in which the popups appear is not assumed. Each second, whichever way out
            // can be touched is tapped, and an ad is watched if one has suspended the game.
            for (const char* wayOut : {"Get up", "Continue", "No thanks"}) {
                if (player.CanTouch(wayOut)) player.Tap(wayOut);
            }
        }
        WaitForControls(1);
        // Controls alone would not be enough: no popup may be left on the stack, and the energy
        // drain must be running again.
        EXPECT_TRUE(UiBrain::Instance->popupStacker->IsEmpty() && EnergySystem::Instance->isDeaccelerate);
        EXPECT_TRUE(player.CanTouch("Task/Expand"));
    }
}

TEST_F(HouseScreens, TheTeaBreakComesAfterTheGraceAndPaysFiveCookies) {
    StartInMenu();
    const float start = Time::GetGameTime();
    PlayIntro();
    WaitFor(
        "the badge", [&] { return Shows("TeaBadge"); }, 200);
    // The grace takes 60 s, and the badge shows 110 s later. Its countdown reads 00:09 after half
    // a second, so it announces the break about 10 s ahead and a cycle lasts 120 s.
    EXPECT_NEAR(Time::GetGameTime() - start, 60 + 110, 1);
    Look("tea_badge", 0.5f);
    EXPECT_TRUE(player.Sees("AD IN: 00:09"));
    WaitFor("the break", [&] { return Shows("TeaBreak"); });
    Look("tea_break", 0.5f);
    WatchAd(*this);
    EXPECT_EQ(BriselDataManager::GetCookie(), 5);
    EXPECT_FALSE(Shows("TeaBreak") || Shows("TeaBadge"));

    // A popup closed in the second half of a cycle brings the ad forward.
    RunSeconds(61);
    FinishTask();
    player.Tap("Buttons/Continue");
    WatchAd(*this);
    // Without the early ad the old cycle would have shown its badge about 49 s after the task, so
    // no badge after 60 s means that the cycle started afresh.
    RunSeconds(60);
    EXPECT_FALSE(Shows("TeaBadge"));
    EXPECT_EQ(BriselDataManager::GetCookie(), 10);
}

}  // namespace
}  // namespace fennick
