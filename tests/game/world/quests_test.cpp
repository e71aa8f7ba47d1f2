/*
 * Plays the level's own timed quest and others put in its place, and checks which result each
 * ending brings, what the panel says and what is recorded. The level's quest is the first entry of
 * the side quest manager; a replacement hides it and loads its own panel, whose texts and image
 * the quest finds by name. Tests push a quest forward by raising level events or by writing its
 * remaining time, then read the text on screen and the level's result.
 */
#include "engine/scene/assets.h"
#include "engine/scene/spawn.h"
#include "game/data/roles/role.h"
#include "game/shell/records/player_data_manager.h"
#include "game/world/quests/craddle_quest.h"
#include "game/world/quests/crib_controller.h"
#include "game/world/quests/daddy_quest.h"
#include "game/world/quests/kill_quest.h"
#include "game/world/quests/pillow_manager.h"
#include "game/world/quests/side_quest_manager.h"
#include "game/world/spawning/character_spawner.h"
#include "game/world/world_api.h"
#include "game/world/world_test.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

class SideQuests : public WorldTest {
public:
    // Relies on the level's first quest being a KillQuest.
    static KillQuest& Clock() { return *SideQuestManager::Instance->quests.at(0).As<KillQuest>(); }

    /// In place of the level's own.
    template <class Quest>
    Ref<Quest> StartOther(const std::string& component) {
        SideQuestManager::Instance->Hide();
        // Doubled braces come out of the formatting as single ones, and the lone pair takes the
        // quest's YAML. The names Mission, Timer and Dial are what that YAML refers to.
        LoadYaml(fmt::format(R"(
- Canvas: {{}}
  children:
    - name: Other
      active: false
      {}
      children: [{{name: Mission, Text: {{}}}}, {{name: Timer, Text: {{}}}}, {{name: Dial, Image: {{color: clear}}}}]
  name: Panels
)",
                             component));
        // Set ahead of Init, because the totals in the mission texts, such as 0/2 and 1/2, depend
        // on it.
        Level().worldAPI->EnemySpawnerCount = 2;
        const Ref<Quest> quest = At<Quest>("Panels/Other");
        quest->Init();
        return quest;
    }

    Ref<DaddyQuest> StartDaddyQuest() {
        return StartOther<DaddyQuest>("DaddyQuest: {missionTxt: Mission, countdownTxt: Timer, countdownImage: Dial}");
    }
};

TEST(Countdown, ReadsInWholeSecondsAndFadesToRed) {
    // Part seconds are cut off, not rounded, and time below zero reads as none left.
    EXPECT_EQ(TimedQuest::FormatCountdown(75.9f), "01:15");
    EXPECT_EQ(TimedQuest::FormatCountdown(-1.5f), "00:00");
    EXPECT_EQ(TimedQuest::GetCountdownColor(34, 30), (Color{0, 1, 0, 1}));
    // Halfway between green and red at 1.5 s above the limit of 30, so an even fade starts at 33;
    // below the limit the colour stays red.
    EXPECT_EQ(TimedQuest::GetCountdownColor(31.5f, 30), (Color{0.5f, 0.5f, 0, 1}));
    EXPECT_EQ(TimedQuest::GetCountdownColor(29.5f, 30), (Color{1, 0, 0, 1}));
}

struct Ending {
    const char* name;
    int round;
    bool timeRunsOut;
    LevelResult result;
};

/// A row is named by its name alone, in test names and in failures alike.
void PrintTo(const Ending& row, std::ostream* out) { *out << row.name; }

class QuestEndings : public SideQuests, public testing::WithParamInterface<Ending> {};

// One cause has opposite results for the two sides: running out of time wins for a hider and loses
// for a seeker, and catching everybody does the reverse. A win sets the KillQuest preference to 1
// and the last quest to -1, while a loss leaves both at 0.
TEST_P(QuestEndings, GoToTheRightSide) {
    StartInYard(GetParam().round);
    EXPECT_EQ(PlayerDataManager::Instance->GetLastQuest(), 0);
    if (GetParam().timeRunsOut) {
        // The quest's own countdown finishes the round within the second that follows.
        Clock().currentTimeLeft = 0.1f;
    } else {
        Events().EmitUpdateBabyDaddyCount(0, 1);
    }
    RunSeconds(1);
    const bool won = GetParam().result == LevelResult::Win;
    EXPECT_EQ(Level().Result, GetParam().result);
    EXPECT_EQ(Preferences::GetInt("KillQuest"), won ? 1 : 0);
    EXPECT_EQ(PlayerDataManager::Instance->GetLastQuest(), won ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    , QuestEndings,
    testing::Values(Ending{"HiderOutlasts", ChaseTest::kFirstHiderRound, true, LevelResult::Win},
                    Ending{"HidersAllCaught", ChaseTest::kFirstHiderRound, false, LevelResult::Lose},
                    Ending{"SeekerTooSlow", ChaseTest::kFirstSeekerRound, true, LevelResult::Lose},
                    Ending{"SeekerCatchesAll", ChaseTest::kFirstSeekerRound, false, LevelResult::Win}),
    [](const auto& info) { return info.param.name; });

TEST_F(SideQuests, TheClockIsOnScreenAndGivesTimeBack) {
    StartInYard();
    RunSeconds(1.5f);
    EXPECT_TRUE(player.Sees("Avoid all family members!"));
    player.CheckLayout();

    // The duration is also the ceiling for time given back. An extension adds 60, so 40 becomes
    // 100, but 70 stops at 120 instead of 130. A revive is no plain addition: it lifts 40 to 60
    // and 70 to the full 120.
    Clock().duration = 120;
    const auto after = [](float left, const Event<>& event) {
        Clock().currentTimeLeft = left;
        event.Raise();
        return Clock().currentTimeLeft;
    };
    Clock().currentTimeLeft = 40;
    player.Tap("KillQuest/MoreTime");
    // The clock keeps running during the tap, hence the tolerance; the events below are raised
    // directly and read at once, so those values are exact.
    EXPECT_NEAR(Clock().currentTimeLeft, 100, 0.2f) << "the button beside the clock gives a minute";
    Screenshot("quest_more_time");
    EXPECT_EQ(after(40, Events().OnExtendQuestTime), 100);
    EXPECT_EQ(after(70, Events().OnExtendQuestTime), 120);
    EXPECT_EQ(after(40, Events().OnReviveLevel), 60);
    EXPECT_EQ(after(70, Events().OnReviveLevel), 120);
}

TEST_F(SideQuests, BabiesInTheCribAreCountedOnceEachUntilTheLevelIsWon) {
    StartInYard(kFirstSeekerRound);
    StartOther<CraddleQuest>("CraddleQuest: {missionTxt: Mission}");
    LoadYaml("- {name: Crib, template: world/crib, at: [300, 0, 10], CharacterSpawner: {}}");
    const auto bring = [&](Role role) {
        const Ref<Character> brought = At<CharacterSpawner>("Crib")->Spawn(role);
        RunSeconds(0.2f);
        return brought;
    };

    // A dog put in the crib must leave the count at 0.
    bring(Role::Dog);
    EXPECT_TRUE(player.Sees("PUT ALL BABIES TO CRIB 0/2"));
    const Ref<Character> first = bring(Role::Baby);
    EXPECT_TRUE(player.Sees("PUT ALL BABIES TO CRIB 1/2"));
    EXPECT_FALSE(first->CanMove() || first->CanDie());

    // The second baby lies about 2 along x from the crib's own position.
    EXPECT_NEAR(bring(Role::Baby)->GetPosition().x, kYard.x + 2, 0.3f);
    EXPECT_TRUE(player.Sees("MISSION ACCOMPLISHED"));
    // The text comes before the result: the level is still going when the count is full and is won
    // within the next half second.
    EXPECT_FALSE(IsOver());
    RunSeconds(0.5f);
    EXPECT_EQ(Level().Result, LevelResult::Win);
}

TEST_F(SideQuests, DaddyWinsByGrabbingEnoughAndAHiddenPanelCountsNobodyTwice) {
    StartInYard(kFirstSeekerRound);
    const Ref<DaddyQuest> quest = StartDaddyQuest();
    // Showing the panel again must not add a second listener. If it did, the first event below
    // would count as two and win at once instead of showing 1/2.
    quest->SetActive(false);
    quest->SetActive(true);
    Events().EmitPutBabyToCrib();
    EXPECT_TRUE(player.WaitToSee("GRAB ALL BABIES 1/2", 0.1f));
    Events().EmitPutBabyToCrib();
    EXPECT_EQ(Level().Result, LevelResult::Win);
}

TEST_F(SideQuests, DaddyIsHurriedAndThenLosesOnTime) {
    StartInYard(kFirstSeekerRound);
    const Ref<DaddyQuest> quest = StartDaddyQuest();
    // Just above 30, so the clock crosses that mark during the wait of one second and brings up
    // the warning.
    quest->currentTimeLeft = 30.2f;
    EXPECT_TRUE(player.WaitToSee("Hurry up!!!", 1));
    quest->currentTimeLeft = 0;
    EXPECT_TRUE(player.WaitToSee("TIME'S UP! YOU LOSE!", 0.2f));
    EXPECT_EQ(Level().Result, LevelResult::Lose);
    EXPECT_FALSE(Me().isAlive);
}

TEST_F(SideQuests, OnlyThePlayersPillowGoesAtARevive) {
    StartInYard();
    const auto pillowOf = [](Character& sleeper) {
        const Ref<PillowManager> pillow = Spawn(Assets::LoadTemplate("world/pillow"))->Find<PillowManager>();
        pillow->owner = sleeper;
        return pillow;
    };
    const Ref<PillowManager> mine = pillowOf(Me());
    const Ref<PillowManager> theirs = pillowOf(Bot());
    RunFrames();
    Events().EmitReviveLevel();
    RunFrames();
    // The event is followed by frames, so that the removal has happened before the references are
    // read; a reference tests false once its object is gone.
    EXPECT_TRUE(!mine && theirs);
}

}  // namespace
}  // namespace fennick
