/*
 * Checks the missions that are won or advanced by breaking things, with the break event raised
 * directly instead of damaging an object. How far into the level a break comes decides whether the
 * computer mission ends at once, so SkipAhead has to run before the event. The stored count of
 * wins sets the length of the bomb's fuse and has to be in place before that quest begins.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/records/player_data_manager.h"
#include "game/world/mission_test.h"
#include "game/world/quests/destroy_pc_quest.h"
#include "game/world/quests/destroy_plant_quest.h"
#include "game/world/quests/destroy_toilet_quest.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

class DestroyQuests : public MissionTest {
public:
    Ref<DestroyPCQuest> BeginComputer() {
        return Begin<DestroyPCQuest>(
            "DestroyPCQuest: {missionCharacter: Mission, countdownTxt: Timer, countdownImage: Dial}");
    }
    static void BreakSomething() { Events().EmitDestroyBreakableEvent(); }
    // Reads the same stored number that the bomb's length depends on.
    static int Wins() { return Preferences::GetInt("DestroyPC"); }
};

TEST(BombSeconds, ShortenWithEveryWin) {
    // The fuse is 180 seconds after one win and 30 shorter for each further win, but not below 60.
    // Four wins give 180 - 90 = 90, while nine would give -60 and are held at 60. Zero stands for
    // no bomb.
    const std::pair<int, float> lengths[] = {{0, 0}, {1, 180}, {2, 150}, {3, 120}, {4, 90}, {5, 60}, {9, 60}};
    for (const auto& [wins, seconds] : lengths) EXPECT_EQ(DestroyPCQuest::GetBombSeconds(wins), seconds) << wins;
}

TEST_F(DestroyQuests, TheFirstComputerHasNoBombAndALevelCountsOneWin) {
    StartInYard(kFirstSeekerRound);
    const Ref<DestroyPCQuest> quest = BeginComputer();
    EXPECT_TRUE(player.Sees("DESTROY COMPUTER BEFORE THE BOMB EXPLODE"));
    EXPECT_FALSE(quest->IsCountDown || At<Text>("Panels/Other/Timer")->Object().IsActive());
    // At forty seconds the break wins at once, unlike the break at ten seconds in the next case.
    SkipAhead(40);
    BreakSomething();
    EXPECT_EQ(Level().Result, LevelResult::Win);
    // Further breaks in a level already won must not raise the stored count, which would shorten
    // the next fuse.
    BreakSomething();
    BreakSomething();
    EXPECT_EQ(Wins(), 1);
    EXPECT_TRUE(player.Sees("COMPUTER DESTROYED"));
    EXPECT_TRUE(player.WaitToSee(SideQuest::kMoveOn, 1.6f));
}

// A capture takes a character out of play as surely as a death, though it raises no death.
TEST_F(DestroyQuests, AnEarlyBreakSendsThePlayerRoundTheMapUntilTheLastIsCaughtOrDead) {
    StartInYard(kFirstSeekerRound);
    BeginComputer();
    SkipAhead(10);
    BreakSomething();
    EXPECT_FALSE(IsOver());
    EXPECT_TRUE(player.WaitToSee(SideQuest::kClearTheMap, 1.2f));

    std::vector<Ref<Character>> bots = Bots();
    ASSERT_GE(bots.size(), 2u);
    // One bot is kept back so that the level can be seen to stay open while anyone is left. It
    // then goes by capture where the others died, which shows that both ways out count towards the
    // same end.
    const Ref<Character> last = bots.back();
    bots.pop_back();
    for (const Ref<Character>& bot : bots) {
        bot->Die(nullptr);
        EXPECT_FALSE(IsOver());
    }
    last->SoftDie(Me());
    Events().EmitFinishCaptureEvent(Me(), last);
    EXPECT_EQ(Level().Result, LevelResult::Win);
}

TEST_F(DestroyQuests, TheBombBlowsUpEveryoneOnceAndARevivalWindsItAgain) {
    StartInYard(kFirstSeekerRound);
    // Set before the quest begins, as maxTime is already fixed when BeginComputer returns. Two
    // wins mean 150 seconds.
    Preferences::SetInt("DestroyPC", 2);
    const Ref<DestroyPCQuest> quest = BeginComputer();
    EXPECT_EQ(quest->maxTime, 150);
    // The clock has just dropped below 150 seconds and shows whole seconds rounded down, so 149.9
    // reads as 02:29.
    EXPECT_TRUE(player.Sees("02:29"));
    quest->timeLeft = 31.5f;
    RunFrames();
    EXPECT_NEAR(At<Image>("Panels/Other/Dial")->color.g, 0.5f, 0.05f);

    // The blast's own buzz, apart from the end of the level's.
    int blasts = 0;
    Event<int>& vibrated = Platform::Current().GetDevice().onVibrated;
    const ListenerId counter = vibrated.Add(Me(), [&](int milliseconds) { blasts += milliseconds == 125; });
    PlayerDataManager::Instance->SetVibrateSetting(true);
    // Cuts the fuse to a twentieth of a second. The full second that follows leaves time for a
    // second blast to show up in the count.
    quest->timeLeft = 0.05f;
    RunSeconds(1);
    EXPECT_EQ(Level().Result, LevelResult::Lose);
    EXPECT_TRUE(std::ranges::none_of(Level().characters, [](const auto& character) { return character->isAlive; }));
    EXPECT_EQ(blasts, 1);
    // The listener refers to the local counter, so it is taken off while that counter still
    // exists.
    vibrated.Remove(counter);

    Events().EmitReviveLevel();
    EXPECT_EQ(quest->timeLeft, 150);
    // Extending sets the time back to the full fuse and does not add to it: 150 stays 150 and does
    // not become 300.
    Events().EmitExtendQuestTime();
    EXPECT_EQ(quest->timeLeft, 150);
}

TEST_F(DestroyQuests, PlantsOpenTheWayButLeaveTheEndToTheLevel) {
    StartInYard(kFirstSeekerRound);
    const Ref<DestroyPlantQuest> quest =
        Begin<DestroyPlantQuest>("DestroyPlantQuest: {missionCharacter: Mission, progressImage: Dial, plantCount: 3}");
    int opened = 0;
    Events().OnSideQuestCompleted.Add(Me(), [&] { ++opened; });
    EXPECT_TRUE(player.Sees("BREAK ALL PLANTS IN THE OFFICE"));
    BreakSomething();
    BreakSomething();
    EXPECT_NEAR(At<Image>("Panels/Other/Dial")->fillAmount, 2.f / 3, 1e-4f);
    EXPECT_EQ(opened, 0);
    BreakSomething();
    // A fourth break is one more than the quest needs. The count stays at 3 and the completion
    // event is not raised again.
    BreakSomething();
    EXPECT_EQ(quest->current, 3);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(player.Sees("ALL PLANT DESTROYED"));
    // Gives a delayed ending time to appear; the level must still be running afterwards.
    RunSeconds(2);
    EXPECT_FALSE(IsOver());
    EXPECT_EQ(PlayerDataManager::Instance->GetLastQuest(), 0);
}

TEST_F(DestroyQuests, TheSafeHeedsOnlyTheFirstBreak) {
    StartInYard(kFirstSeekerRound);
    Begin<DestroyToiletQuest>("DestroyToiletQuest: {missionCharacter: Mission}");
    int opened = 0;
    Events().OnSideQuestCompleted.Add(Me(), [&] { ++opened; });
    // This far into the level the first break wins at once. The second must not complete the side
    // quest again.
    SkipAhead(31);
    BreakSomething();
    BreakSomething();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Level().Result, LevelResult::Win);
    EXPECT_TRUE(player.Sees("COIN SAFE IS LOOTED"));
}

}  // namespace
}  // namespace fennick
