/*
 * Checks missions that hang on finding a key or on kills: the elevator card, the door key, the
 * baby and the terrorists. The first three answer the same key event, and what it does depends on
 * the quest that has begun: it may end the level, open a door or only mark the baby as saved.
 * Progress is read from the level's result, the completion events and the text on screen.
 */
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/shell/records/data_level.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/mission_test.h"
#include "game/world/quests/baby_find_quest.h"
#include "game/world/quests/find_quest.h"
#include "game/world/quests/save_baby_quest.h"
#include "game/world/quests/terroist_quest.h"

namespace fennick {
namespace {

class KeyQuests : public MissionTest {
public:
    // The event carries no item, so the quests under test must manage with the event alone.
    static void FindKey() { Events().EmitCollectKeyEvent(nullptr); }
};

// Gives the time into the level at which the card is found, and whether the bots must then be
// dealt with before the level ends.
struct CardFind {
    const char* name;
    float secondsIn;
    bool mustClearTheMap;
};

/// A row is named by its name alone, in test names and in failures alike.
void PrintTo(const CardFind& row, std::ostream* out) { *out << row.name; }

class CardFinds : public KeyQuests, public testing::WithParamInterface<CardFind> {};

TEST_P(CardFinds, WaitForTheMapToBeClearedOnlyInTheFirstHalfMinute) {
    StartInYard(kFirstSeekerRound);
    const Ref<FindQuest> quest = Begin<FindQuest>("FindQuest: {missionTxt: Mission, cardIcon: Icon}");
    EXPECT_TRUE(player.Sees("FIND THE ELEVATOR CARD"));
    EXPECT_FALSE(ObjectAt("Panels/Other/Icon")->IsActive());
    int shown = 0;
    Events().OnShowEnemy.Add(Me(), [&] { ++shown; });
    // Has to come before the card is found, since the time at that moment decides which way the
    // quest goes.
    SkipAhead(GetParam().secondsIn);
    FindKey();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ObjectAt("Panels/Other/Icon")->IsActive());
    // At 20 seconds the level must go on, and at 65 it is over at once.
    EXPECT_EQ(IsOver(), !GetParam().mustClearTheMap);
    EXPECT_TRUE(player.Sees("ELEVATOR CARD COLLECTED"));
    EXPECT_TRUE(player.WaitToSee(GetParam().mustClearTheMap ? SideQuest::kClearTheMap : SideQuest::kMoveOn, 1.6f));
    // In the early case these deaths bring the win. In the late case the level is already won and
    // they must not change that.
    for (const Ref<Character>& bot : Bots()) bot->Die(nullptr);
    EXPECT_EQ(Level().Result, LevelResult::Win);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(, CardFinds, testing::Values(CardFind{"Early", 20, true}, CardFind{"Late", 65, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(KeyQuests, FromTheFifthLevelTheCardLiesAtASpawnPoint) {
    StartInYard(kFirstSeekerRound);
    // Set before the quest begins, because the card is already placed when Begin returns.
    Game().dataLevel->displayLevel = 5;
    Begin<FindQuest>("FindQuest: {missionTxt: Mission, cardIcon: Icon, card: {template: world/pickups/card}}");
    const auto cards = Level().Object().FindAllInChildren<Collectible>();
    ASSERT_EQ(cards.size(), 1u);
    // Which point is taken is left open; the card only has to lie on one of them.
    const auto& points = Level().worldAPI->ObjectSpawnPoints;
    EXPECT_TRUE(std::ranges::any_of(
        points, [&](const auto& point) { return distance(point->GetPosition(), cards[0]->GetPosition()) < 0.01f; }));
}

TEST_F(KeyQuests, EveryKeyOpensTheDoorAgainAndTheLevelGoesOn) {
    StartInYard(kFirstSeekerRound);
    Begin<BabyFindQuest>("BabyFindQuest: {missionTxt: Mission, cardIcon: Icon}");
    int opened = 0;
    Events().OnSideQuestCompleted.Add(Me(), [&] { ++opened; });
    EXPECT_TRUE(player.Sees("FIND THE KEY"));
    FindKey();
    EXPECT_TRUE(player.Sees("KEY COLLECTED"));
    EXPECT_TRUE(player.WaitToSee("OPEN THE DOOR", 1.6f));
    // Unlike a repeated break in the plant or safe missions, a second key completes the side quest
    // again, and the level still does not end.
    FindKey();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(player.Sees("KEY COLLECTED"));
    EXPECT_FALSE(IsOver());
}

// Pairs the way the level is made to end with whether the baby should then appear.
struct Rescue {
    const char* name;
    LevelResult result;
    bool babyCheers;
};

/// A row is named by its name alone, in test names and in failures alike.
void PrintTo(const Rescue& row, std::ostream* out) { *out << row.name; }

class Rescues : public KeyQuests, public testing::WithParamInterface<Rescue> {};

TEST_P(Rescues, ShowTheSavedBabyOnlyAfterAWin) {
    StartInYard(kFirstSeekerRound);
    Begin<SaveBabyQuest>("SaveBabyQuest: {missionTxt: Mission, baby: {template: world/rescued_baby}}");
    EXPECT_TRUE(player.Sees("SAVE THE KIDNAPPED BABY"));
    FindKey();
    EXPECT_TRUE(player.Sees("BABY IS SAVED"));
    // Ended by hand with the row's result, so the same rescue is tried with a win and with a loss.
    Level().EndGame(GetParam().result);
    RunSeconds(3);
    Events().EmitExitIngameState();
    // Leaving the state twice must still bring only one baby.
    Events().EmitExitIngameState();
    const auto babies = Level().Object().FindAllInChildren<Animator>();
    // Finds the baby by its animator. This is an assertion because the position check below needs
    // the first element.
    ASSERT_EQ(babies.size(), GetParam().babyCheers ? 1u : 0u);
    if (babies.empty()) return;
    EXPECT_NEAR(distance(babies[0]->GetPosition(), Me().GetPosition() + kRight * 3.f), 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(, Rescues,
                         testing::Values(Rescue{"Won", LevelResult::Win, true},
                                         Rescue{"Lost", LevelResult::Lose, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(KeyQuests, OnlyThePlayersKillsCountTowardsTheTerrorists) {
    StartInYard(kFirstSeekerRound);
    // The second argument is the number of kills wanted, which the text shows as 0/2.
    Begin<TerroistQuest>("TerroistQuest: {missionTxt: Mission}", 2);
    const std::vector<Ref<Character>> bots = Bots();
    ASSERT_GE(bots.size(), 3u);
    EXPECT_TRUE(player.Sees("KILL ALL TERRORISTS IN THE OFFICE 0/2"));
    Me().SetCanKill(true);
    bots[0]->SetCanKill(true);
    // The result of each kill is checked, so a kill that did not happen cannot pass for one that
    // was rightly left out of the count.
    EXPECT_TRUE(bots[0]->Kill(bots[1]));
    EXPECT_TRUE(player.Sees("KILL ALL TERRORISTS IN THE OFFICE 0/2"));
    EXPECT_TRUE(Me().Kill(bots[0]));
    EXPECT_TRUE(player.Sees("KILL ALL TERRORISTS IN THE OFFICE 1/2"));
    EXPECT_FALSE(IsOver());
    // The third bot is used because the first two are already dead, which is why at least three
    // are required above.
    EXPECT_TRUE(Me().Kill(bots[2]));
    EXPECT_EQ(Level().Result, LevelResult::Win);
    EXPECT_TRUE(player.Sees("ALL TERRORISTS ELIMINATED"));
}

}  // namespace
}  // namespace fennick
