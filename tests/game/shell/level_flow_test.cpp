/*
 * Drives whole rounds of the game, from the lobby through play and back, and checks the cast, the
 * results, the saved progress and the ads along the way. Most tests begin with StartInLobby or
 * StartPlaying, and those that need a saved record write it first, because the start reads it.
 * State changes take time, so the tests wait for a state or run frames before they look. The last
 * test stays in the lobby and asks the rules components directly about pairs of roles.
 */
#include "engine/navigation/navigation.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/enum_uti.h"
#include "game/house/mode/chase_level_data.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/characters_container.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/loading/scene_loader.h"
#include "game/shell/rules/rules_daddy_baby.h"
#include "platform/services/local/stand_ins.h"
#include "support/chase_test.h"
#include "support/start_up.h"

namespace fennick {
namespace {

class LevelFlow : public ChaseTest {
protected:
    // Takes a predicate such as EnumUti::IsAdult and counts the level's characters whose role
    // satisfies it.
    static int CountCast(bool (*isInGroup)(Role)) {
        return static_cast<int>(
            std::ranges::count_if(Level().characters, [&](const Ref<Character>& one) { return isInGroup(one->role); }));
    }
    static bool IsLoaded(std::string_view address) {
        return std::ranges::any_of(Scenes::GetLoaded(),
                                   [&](const Ref<Scene>& scene) { return scene->address == address; });
    }
};

TEST_F(LevelFlow, EveryShippedRoundStartsWithItsCastOnTheMesh) {
    StartInLobby();
    const auto rounds = Level().chaseLevelData->levels;
    for (size_t index = 0; index < rounds.size(); ++index) {
        SCOPED_TRACE(index);
        // The round has to be chosen before Play, which starts whichever one is current.
        FennickGameManager::SetCurrentChaseLevel(static_cast<int>(index));
        Play();
        EXPECT_EQ(Me().role, rounds[index].targetRole);
        // Round 0 puts the player on the prop team, round 1 on the other side, and so on.
        EXPECT_EQ(EnumUti::IsPropTeam(Me().role), index % 2 == 0) << "hiding and seeking take turns";
        EXPECT_EQ(CountCast(EnumUti::IsPropTeam), rounds[index].petAmount);
        EXPECT_EQ(CountCast(EnumUti::IsAdult), 1);
        for (const Ref<Character>& character : Level().characters) {
            EXPECT_TRUE(Navigation::FindNearestPoint(character->GetPosition(), 1));
            // A point on the mesh can still be cut off from the rest, so a finite walking distance
            // is required as well.
            EXPECT_LT(Steer().GetWalkingDistance(character->GetPosition()), kInfinity);
        }
        Game().QuitLevel();
        WaitForLobby();
    }
}

TEST_F(LevelFlow, OnlyTheFirstResultCountsUntilARevival) {
    StartPlaying();
    std::vector<LevelResult> results;
    Game().OnLevelEnd.Add(Game(), [&](LevelResult result) { results.push_back(result); });

    // Through the floor, to the plane below.
    Me().SetPosition(Me().GetPosition() + kDown * 22.0f);
    // The fall ends the round as a loss. The win reported next comes too late: it reaches no
    // listener and does not advance the chase level, which stays 0.
    WaitFor("the fall", IsOver);
    Level().EndGame(LevelResult::Win);
    EXPECT_EQ(FennickGameManager::GetCurrentChaseLevel(), 0);

    player.Tap("Revive");
    WaitForState(GameState::IN_GAME);
    RunSeconds(1);
    EXPECT_TRUE(Navigation::FindNearestPoint(Me().GetPosition(), 1));
    // The revival opened the round again, so this win counts, and the chase level moves from 0 to
    // 1.
    Level().EndGame(LevelResult::Win);
    EXPECT_THAT(results, testing::ElementsAre(LevelResult::Lose, LevelResult::Win));
    EXPECT_EQ(FennickGameManager::GetCurrentChaseLevel(), 1);
}

TEST_F(LevelFlow, ALevelLoadedByNumberGoesWithTheChaseScene) {
    // Display level 9 lies past the last level, so quitting has to pick a number between 1 and
    // maxLevel.
    SaveLevelRecord({.level = 0, .displayLevel = 9});
    StartPlaying();
    Game().QuitLevel();
    WaitForLobby();
    EXPECT_GE(Game().GetCurrentLevel(), 1) << "past the last level, one is drawn from the loop";
    EXPECT_LE(Game().GetCurrentLevel(), Game().maxLevel);
    Play();

    const Ref<LevelManager> level = LevelManager::Instance;
    FennickGameManager::Instance->LoadLevel();
    RunFrames(2);
    // The reference reads as empty once its object is destroyed, which shows that the old level
    // went away. The count below then makes sure that exactly one new LevelManager took its place.
    EXPECT_FALSE(level);
    WaitForLobby();
    EXPECT_EQ(Scenes::FindAll<LevelManager>().size(), 1);
}

TEST_F(LevelFlow, ALevelThatCannotBeLoadedStartsTheChaseSceneAfresh) {
    SaveLevelRecord({.level = 77});
    StartPlaying();
    const Ref<GameManager> first = GameManager::Instance;
    Game().QuitLevel();
    WaitForLobby();
    // The GameManager itself was replaced, not just the level. The failure is logged once, so
    // loading is not retried in a loop, and the fresh scene must still be playable.
    EXPECT_FALSE(first);
    EXPECT_EQ(CountLogged("Cannot load Level77"), 1);
    Play();
}

TEST_F(LevelFlow, TheRoadThroughTheRoleWheelLeavesOneCast) {
    StartInLobby();
    Game().GameStateController->ChangeState(GameState::SHOW_ROLE);
    RunSeconds(1.5f);
    Screenshot("chase_role_wheel");
    WaitForState(GameState::IN_GAME);
    // Counts the characters in all scenes against the level's own list. One left over from the
    // role wheel would make the first number larger.
    EXPECT_EQ(Scenes::FindAll<Character>().size(), Level().characters.size());
}

TEST_F(LevelFlow, TheInterstitialWaitsForLevelThreeAndTwentySecondsBetweenAds) {
    SaveDisplayLevel(3);
    StartInLobby();
    EXPECT_FALSE(Game().ShowInterAdsEndGame("test")) << "the scene has only just begun";
    // Level and time are tested one at a time: after 20 seconds level 2 is still refused, and
    // level 3 is then accepted at once, so the refusal did not restart the wait.
    RunSeconds(20);
    Game().dataLevel->displayLevel = 2;
    EXPECT_FALSE(Game().ShowInterAdsEndGame("test"));
    Game().dataLevel->displayLevel = 3;
    EXPECT_TRUE(Game().ShowInterAdsEndGame("test"));
    WatchAd(*this);
    // The wait starts over after an ad. Ten seconds are too few, ten more make twenty, and the
    // refused call in between does not count as an ad.
    RunSeconds(10);
    EXPECT_FALSE(Game().ShowInterAdsEndGame("test"));
    RunSeconds(10);
    EXPECT_TRUE(Game().ShowInterAdsEndGame("test"));
}

TEST_F(LevelFlow, EachKindOfRulesDrawsItsOwnLine) {
    StartInLobby();
    LoadYaml(
        "[{name: Rules, children: [{name: None, RulesManager: {}}, {name: Family, RulesDaddyBaby: {}},"
        " {name: Doom, RulesDoom: {}}, {name: Royale, RulesBattleRoyale: {}}]}]");
    const Ref<Character> a = Game().characterPool->GetCharacter(false);
    const Ref<Character> b = Game().characterPool->GetCharacter(false);
    // Each row names the rules, two roles and whether they are allies. The plain RulesManager
    // allies nobody, not even two cats. Under the family rules a baby sides with a cat and Mommy
    // with NextBot, but a cat and Mommy are opponents.
    const std::tuple<std::string, Role, Role, bool> cases[] = {
        {"None", Role::Cat, Role::Cat, false},        {"Family", Role::Baby, Role::Cat, true},
        {"Family", Role::Cat, Role::Mommy, false},    {"Family", Role::Mommy, Role::NextBot, true},
        {"Family", Role::Police, Role::Police, true}, {"Doom", Role::Pistol, Role::Sword, true},
        {"Doom", Role::Pistol, Role::Baby, false},    {"Doom", Role::Baby, Role::Evil, true},
        {"Royale", Role::Cat, Role::Mommy, true},
    };
    for (const auto& [rules, first, second, allied] : cases) {
        SCOPED_TRACE(rules + ": " + ToString(first) + " and " + ToString(second));
        a->role = first;
        b->role = second;
        EXPECT_EQ(At<RulesManager>("Rules/" + rules)->IsAlly(a, b), allied);
        // Alliance must not depend on who asks, so each pair is also checked the other way round.
        EXPECT_EQ(At<RulesManager>("Rules/" + rules)->IsAlly(b, a), allied);
    }
    // The last row left these two as Cat and Mommy, allies under the royale rules. Making one of
    // them the player is enough to end that.
    a->SetIsPlayer(true);
    EXPECT_FALSE(At<RulesManager>("Rules/Royale")->IsAlly(a, b));
    // Asking this pool for a NextBot throws an error instead of returning an empty reference.
    EXPECT_THROW(Game().characterPool->GetCharacter(Role::NextBot, false), Error);
}

}  // namespace
}  // namespace fennick
