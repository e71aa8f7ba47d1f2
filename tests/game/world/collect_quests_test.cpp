/*
 * Drives two gathering missions by raising the collection events directly, so no case depends on
 * walking onto an item. The outcome is read from the level's result, the text on screen and the
 * gold in the profile. The map's centre and size have to be set before a quest begins, because the
 * items are already in the level when Begin returns.
 */
#include "engine/scene/assets.h"
#include "engine/ui/text.h"
#include "game/shell/records/data_level.h"
#include "game/shell/records/profile.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/mission_test.h"
#include "game/world/quests/collect_quest.h"
#include "game/world/quests/letter_data.h"
#include "game/world/quests/letter_quest.h"

namespace fennick {
namespace {

/// Things are scattered over the yard, whose ground is the one that the game finds.
class CollectQuests : public MissionTest {
public:
    // Hides the base method of the same name, which takes a round, and fixes that round for the
    // cases here.
    void StartInYard() {
        MissionTest::StartInYard(kFirstSeekerRound);
        Level().mapCenter = kYard;
        Level().mapSize = 60;
    }
};

TEST_F(CollectQuests, ItemsGrowByOneEveryFiveLevelsUpToTheMost) {
    StartInYard();
    const Ref<CollectQuestContent> snacks = Assets::Load<CollectQuestContent>("quests#snacks");
    ASSERT_EQ(snacks->MinSpawnNumber, 3);
    ASSERT_EQ(snacks->MaxSpawnNumber, 6);
    // Pairs of level and expected count: three, plus one for each five levels, held at six. Level
    // 9 gives 3 + 1 = 4, level 15 gives 3 + 3 = 6, and level 40 would give 11 but stays at 6.
    const std::pair<int, int> counts[] = {{1, 3}, {4, 3}, {5, 4}, {9, 4}, {10, 5}, {14, 5}, {15, 6}, {40, 6}};
    for (const auto& [level, items] : counts) EXPECT_EQ(CollectQuest::GetItemCount(*snacks, level), items) << level;
}

TEST_F(CollectQuests, EveryItemCountsAndTheLastWins) {
    StartInYard();
    const size_t before = Level().collectibles.size();
    const Ref<CollectQuest> quest =
        Begin<CollectQuest>("CollectQuest: {questIcon: Icon, missionCharacter: Mission, contentData: quests#snacks}");
    ASSERT_EQ(quest->totalItem, 3);
    // Compared with the count taken before the quest began, so collectibles already in the yard do
    // not matter.
    EXPECT_EQ(Level().collectibles.size(), before + 3);
    EXPECT_TRUE(player.Sees("0/3"));
    Events().EmitBobaCollectedEvent(nullptr);
    EXPECT_TRUE(player.Sees("1/3"));
    Events().EmitBobaCollectedEvent(nullptr);
    EXPECT_FALSE(IsOver());
    Events().EmitBobaCollectedEvent(nullptr);
    EXPECT_EQ(Level().Result, LevelResult::Win);
    EXPECT_TRUE(player.Sees("MISSION ACCOMPLISHED"));
}

TEST_F(CollectQuests, WordsComeInTurnAndNeverTheFirst) {
    StartInYard();
    LetterData& letters = *Assets::Load<LetterData>("quests#letters");
    const std::vector<std::string>& words = letters.mission;
    ASSERT_GE(words.size(), 3u);
    std::vector<std::string> handedOut;
    // The list is drawn from as often as it has words, which takes it past its end once. With
    // three words the draws are the second, the third, then the second again, since the wrap skips
    // index 0.
    for (size_t i = 0; i < words.size(); ++i) handedOut.push_back(letters.GetRandomMission());
    std::vector<std::string> expected(words.begin() + 1, words.end());
    expected.push_back(words[1]);
    EXPECT_EQ(handedOut, expected);
}

TEST_F(CollectQuests, LettersLightUpInTheWordAndTheWordPaysOnce) {
    StartInYard();
    const Ref<LetterQuest> quest =
        Begin<LetterQuest>("LetterQuest: {letterData: quests#letters, missionCharacter: Mission}");
    const std::string word = quest->mission;
    ASSERT_GE(word.size(), 3u);
    ASSERT_EQ(quest->allLetters.size(), word.size());
    for (size_t i = 0; i < quest->allLetters.size(); ++i) {
        // The inner loop stops below i, so each pair is measured once and no letter is compared
        // with itself.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_GE(distance(quest->allLetters[i]->GetPosition(), quest->allLetters[j]->GetPosition()), 14);
        }
    }
    const Vec3 first = quest->allLetters[0]->GetPosition();
    // PutPlayer counts from the yard while the letter's position is in the world, hence the
    // subtraction. The player ends five units short of the letter, looking at it for the
    // screenshot.
    PutPlayer(first - kYard + Vec3(0, 0, -5));
    Steer().Face(first);
    RunSeconds(0.5f);
    Screenshot("letter_pickup");

    const int gold = Game().profile->GetGold();
    // The second letter goes first, so the highlight has to follow the letter's place in the word
    // and not the order of collecting.
    Events().EmitLetterCollectedEvent(quest->allLetters[1]->Object());
    const std::string line = At<Text>("Panels/Other/Mission")->text;
    // The first and last match coincide only when there is a single highlight or none, and the
    // next check rules out none.
    EXPECT_EQ(line.find("<color=yellow>"), line.rfind("<color=yellow>"));
    EXPECT_NE(line.find(fmt::format("<color=yellow>{}</color>", static_cast<char>(std::toupper(word[1])))),
              std::string::npos);
    for (size_t i = 0; i < word.size(); ++i) {
        if (i != 1) Events().EmitLetterCollectedEvent(quest->allLetters[i]->Object());
    }
    EXPECT_EQ(Level().Result, LevelResult::Win);
    EXPECT_EQ(Game().profile->GetGold(), gold + 100);
    // A letter reported again after the win must not pay another 100.
    Events().EmitLetterCollectedEvent(quest->allLetters[0]->Object());
    EXPECT_EQ(Game().profile->GetGold(), gold + 100);
}

}  // namespace
}  // namespace fennick
