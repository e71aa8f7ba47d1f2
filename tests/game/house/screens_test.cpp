#include "game/characters/actor/character.h"
#include "game/house/hints/hint_provider.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/energy_system.h"
#include "game/house/progress/level_system.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_notify.h"
#include "game/house/screens/ui_prank_booster.h"
#include "game/house/tasks/task_system.h"
#include "game/household/objects/interactable_object.h"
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

    void Look(const std::string& screen) {
        RunSeconds(1.7f);
        Screenshot("house_" + screen);
        player.CheckLayout();
    }

    static void FinishTask() {
        const Ref<Task> task = TaskSystem::Instance->currentTask;
        while (TaskSystem::Instance->currentTask == task) TaskSystem::Instance->CompleteMiniTask(task->arrAcceptTags);
    }

    static size_t CountHints() { return House().levelManager->hintProvider->activeIndicators.size(); }
};

TEST_F(HouseScreens, ADoubledRewardPaysOnlyForAWatchedAdAndTheLevelUpWaitsItsTurn) {
    BriselDataManager::SetCurrentExp(75);
    StartAtHome();
    FinishTask();
    RunSeconds(1);
    player.Tap("Double it!");
    CloseAdEarly(*this);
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

TEST_F(HouseScreens, ALevelBeyondTheTableHasAnEmptyReward) {
    BriselDataManager::SetLevel(40);
    StartAtHome();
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
    EXPECT_EQ(CountHints(), 0u);
    ClearTheWay();
    player.Tap("Task/Hint");
    EXPECT_EQ(CountHints(), 0u);
    WatchAd(*this);
    RunFrames(3);
    EXPECT_EQ(CountHints(), 1u);
}

TEST_F(HouseScreens, GettingUpFromAFaintCostsWhatCookiesThereAre) {
    BriselDataManager::AddCookie(3);
    StartAtHome();
    House().energySystem->currentEnergy = 0;
    ASSERT_TRUE(player.WaitToSee("Get up"));
    player.Tap("Get up");
    EXPECT_EQ(BriselDataManager::GetCookie(), 0);
    EXPECT_NEAR(House().energySystem->currentEnergy, 150, 2);
    EXPECT_FALSE(IsInterrupted());
}

TEST_F(HouseScreens, ThePrankOfferHandsOverEachKindOfBooster) {
    StartAtHome();
    UiBrain::Instance->ShowPrankBooster();
    EXPECT_FALSE(player.WaitToSee("Secret prank!", 1)) << "none is offered in the first five minutes";

    std::set<std::string> given;
    for (int offer = 0; offer < 12 && given.size() < 3; ++offer) {
        ClearTheWay();
        UiBrain::Instance->uiPrankBooster->Toggle(true);
        const float energy = House().energySystem->currentEnergy;
        Look(fmt::format("prank_offer_{}", given.size()));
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
    EXPECT_EQ(uses, 1);
}

}  // namespace
}  // namespace fennick
