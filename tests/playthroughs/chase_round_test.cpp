/*
 * Plays whole chase rounds as a player would, by tapping labels, steering the character and
 * waiting for the game to reach a state. The round helpers come from ChaseTest, and this fixture
 * adds leaving a win, reviving and proving that the player can walk. Results are read from the
 * level, the profile, the reported events and, after Restart(), from what was saved. The order of
 * waits matters, since many outcomes settle only some time after the tap that causes them.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/element.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/enum_uti.h"
#include "game/data/roles/role.h"
#include "game/house/mode/chase_level_data.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/loading/scene_loader.h"
#include "game/shell/records/player_data_manager.h"
#include "game/world/closets/closet_controller.h"
#include "game/world/quests/kill_quest.h"
#include "game/world/world_api.h"
#include "platform/services/local/stand_ins.h"
#include "support/chase_test.h"
#include "support/start_up.h"

namespace fennick {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ChaseRound : public ChaseTest {
protected:
    static std::vector<std::string> GetSceneNames() {
        std::vector<std::string> names;
        for (const Ref<Scene>& scene : Scenes::GetLoaded()) names.push_back(scene->address);
        return names;
    }

    static std::vector<std::string> GetReportedEvents() {
        return StandIns::Current().analytics.journal.GetRecentNames();
    }

    /// Leaves the win screen by its multiplier, and checks what that paid and where it led.
    void CollectWinnings(int nextRound) {
        // A failed ASSERT leaves only this helper, so the calling test would carry on after it.
        ASSERT_EQ(Level().Result, LevelResult::Win);
        const int before = Game().profile->GetGold();
        // The reference turns false once the manager it points to is destroyed, which is how the
        // helper sees that the won round has been left.
        const Ref<GameManager> wonIn = GameManager::Instance;
        player.Tap("STOP!");
        RunSeconds(0.5f);
        EXPECT_EQ(Game().profile->GetGold(), before) << "the stopped figure is shown a moment before it is paid";
        WaitFor("the winnings to be paid", [&] { return Game().profile->GetGold() > before; });
        RunSeconds(0.35f);
        EXPECT_TRUE(wonIn) << "the counter above has counted them up before the round is left";
        WaitFor("the round to be left", [&] { return !wonIn; });
        EXPECT_THAT(GetReportedEvents(), Contains("level_win_001"));

        Restart();
        // Loads just the player data into the new run, so the gold and round checked below come
        // from storage and not from memory.
        LoadYaml("[{template: System/PlayerData}]");
        // The sum depends on where the multiplier was stopped, so each of the three payouts is
        // accepted.
        EXPECT_THAT(PlayerDataManager::Instance->GetGold() - before, testing::AnyOf(200, 400, 600));
        EXPECT_EQ(FennickGameManager::GetCurrentGamemode(), FennickGameManager::GameMode::Fennick);
        EXPECT_EQ(FennickGameManager::GetCurrentChaseLevel(), nextRound);
    }

    void Revive() {
        player.Tap("Revive");
        WaitForState(GameState::IN_GAME);
    }

    void ExpectToWalk() {
        const Vec3 start = Me().GetPosition();
        // A goal more than 8 away cannot be reached without first passing the distance of 4 that
        // counts as having walked. The level must have at least one such spawn point, as the
        // search result is used without a check.
        const auto isFar = [&](const Ref<SceneObject>& point) { return distance(point->GetPosition(), start) > 8; };
        const Vec3 goal = (*std::ranges::find_if(Level().worldAPI->EnemySpawnPoints, isFar))->GetPosition();
        const auto hasLeft = [&] { return distance(Me().GetPosition(), start) > 4; };
        EXPECT_TRUE(Steer().Pursue([&] { return goal; }, hasLeft, 1, 3)) << "the player cannot walk";
    }
};

TEST_F(ChaseRound, AHiderIsCaughtRevivesHidesAndOutlastsTheClock) {
    StartInLobby(kFirstHiderRound);
    Screenshot("chase_lobby");
    player.Tap("PLAY");
    RunSeconds(1.2f);
    Screenshot("chase_countdown");
    WaitForState(GameState::IN_GAME);
    ASSERT_TRUE(player.WaitToSee("Avoid all family members!"));
    RunSeconds(1.5f);
    Screenshot("chase_hider");
    player.CheckLayout();

    GetCaught();
    EXPECT_EQ(Level().Result, LevelResult::Lose);
    Screenshot("chase_caught");
    // The loss is declared at the catch, but the player only stops being alive once the captor has
    // finished carrying it.
    RunSeconds(4);
    Screenshot("chase_lost");
    EXPECT_FALSE(Me().isAlive) << "the captor never put the player down";

    Revive();
    EXPECT_TRUE(Me().isAlive);
    ExpectToWalk();
    RunSeconds(1);
    // Without this grace the adult, who may still be close by, could catch the player again at
    // once.
    EXPECT_FALSE(Me().CanDie()) << "a revived player is safe for a while";
    Screenshot("chase_revived");

    HideInCloset();
    RunSeconds(1);
    Screenshot("chase_closet");
    OutlastTheClock();
    RunSeconds(1.5f);
    Screenshot("chase_hider_won");
    // The player won from inside a closet, so the win has to take it out before the celebration.
    for (const Ref<ClosetController>& place : Level().worldAPI->AllClosetsInMap) {
        EXPECT_FALSE(place->containCharacter == Level().player) << "the winner celebrates out of sight";
    }
    CollectWinnings(kFirstHiderRound + 1);
}

TEST_F(ChaseRound, ADisguisedHiderIsToldWhereItIsSafeInFullSight) {
    StartPlaying(kFirstHiderRound);
    player.Tap("Disguise");
    ASSERT_TRUE(player.WaitToSee("You're only safe in a green ring"));
    // The role card, over both for its first seconds, has gone by then.
    RunSeconds(3);
    Screenshot("chase_disguised");
    player.CheckLayout();
    const Rect warning = At<Element>("**/RedZone/Warning")->GetScreenRect();
    const Rect compass = At<Element>("**/Hud/Compass")->GetScreenRect();
    EXPECT_TRUE(warning.Intersection(compass).IsEmpty()) << "the compass covers the warning";
}

TEST_F(ChaseRound, ASeekerCatchesEveryDog) {
    StartPlaying(kFirstSeekerRound);
    ASSERT_TRUE(player.WaitToSee("Find and cradle all lively buddies!"));
    RunSeconds(1.5f);
    Screenshot("chase_seeker");
    ASSERT_EQ(GetOpponents().size(), 3);

    CatchEveryone();
    // Caught pets drop out of the list, so an empty one means that the round was cleared.
    EXPECT_THAT(GetOpponents(), testing::IsEmpty());
    RunSeconds(1.5f);
    Screenshot("chase_seeker_won");
    player.CheckLayout();
    CollectWinnings(kFirstSeekerRound + 1);
}

TEST_F(ChaseRound, ASeekerLosesOnTimeAndTheNextLaunchOffersTheSameRound) {
    StartPlaying(kFirstSeekerRound);
    const float started = Time::GetGameTime();
    // The limit is the round's own length plus 5, so a clock that never ends the round fails here
    // and does not hang the test.
    WaitFor("the time to run out", IsOver, Level().GetGameTime() + 5);
    EXPECT_EQ(Level().Result, LevelResult::Lose);
    EXPECT_NEAR(Time::GetGameTime() - started, Level().GetGameTime(), 1.5);
    RunSeconds(1.5f);
    Screenshot("chase_seeker_lost");
    player.CheckLayout();
    EXPECT_THAT(GetReportedEvents(), Contains("level_lose_001"));
    EXPECT_EQ(Game().profile->GetGold(), 0);

    Revive();
    ExpectToWalk();
    EXPECT_FALSE(IsOver());

    Restart();
    StartPastSplash(*this);
    WaitForLobby();
    Play();
    // The seeker's role shows that the lost round is offered again; a loss does not move the
    // player on.
    EXPECT_EQ(Me().role, Role::Daddy);
}

TEST_F(ChaseRound, AHiderFreezesTheAdultOutrunsItAndThenStandsBeforeItUnseen) {
    StartPlaying(kFirstHiderRound);
    const Ref<Character> adult = GetOpponents().at(0);
    // Worked out anew on each call, so that it stays 3 ahead of the adult as it moves and turns.
    const auto inItsWay = [&] { return adult->GetPosition() + adult->Object().GetForward() * 3.f; };
    player.Tap("Boosters/Freeze");
    RunSeconds(0.5f);
    const Vec3 frozenAt = adult->GetPosition();

    player.Tap("Boosters/Speed");
    // Only the level part of the velocity counts, so a fall cannot pass for the speed booster.
    const auto isRacing = [] { return length(Flat(Me().rBody->GetVelocity())) > 1.5f * Me().roleSpeed; };
    EXPECT_TRUE(Steer().Pursue(inItsWay, isRacing, 1, 3));
    Screenshot("booster_speed");

    // The spot ahead of the adult may lie inside a wall or furniture, so the walk goes to the
    // nearest walkable point within 5.
    Steer().WalkTo(Navigation::FindNearestPoint(inItsWay(), 5).value(), 1.5f, 12);
    Steer().Face(frozenAt);
    Screenshot("booster_freeze");
    // By now the player has run past and come back, and the adult must not have moved since it
    // froze.
    EXPECT_LT(distance(adult->GetPosition(), frozenAt), 0.01f);

    player.Tap("Boosters/Invisible");
    RunSeconds(0.5f);
    Screenshot("booster_invisible");
    WaitFor(
        "the thaw", [&] { return !adult->isFreeze; }, 20);
    // Here the pursuit succeeds only if the round ends, that is, if the player is caught while
    // standing in the adult's way, so false is the good result.
    EXPECT_FALSE(Steer().Pursue(inItsWay, IsOver, 0.7f, 12)) << "the adult caught an invisible player";
    // The adult has to have moved as well, or it could have failed to catch anyone just by
    // standing still.
    EXPECT_GT(distance(adult->GetPosition(), frozenAt), 1);
}

TEST_F(ChaseRound, ASeekersVisionDrivesThePetsOutOfTheClosets) {
    // From the second level on, the pets hide.
    constexpr int kRoundWithMostPets = 11;
    SaveDisplayLevel(4);
    StartPlaying(kRoundWithMostPets);
    const auto& closets = Level().worldAPI->AllClosetsInMap;
    // A closet that holds someone with its door open does not count, as its pet is still entering
    // or leaving.
    const auto isHiding = [](const Ref<ClosetController>& closet) { return closet->IsContain && !closet->IsOpen; };
    WaitFor(
        "a pet to hide", [&] { return std::ranges::any_of(closets, isHiding); }, 60);
    // Taken before the booster is used, because the closet lets go of its pet when that is driven
    // out.
    const Ref<Character> hidden = (*std::ranges::find_if(closets, isHiding))->containCharacter;
    ASSERT_FALSE(hidden->CanDie());
    player.Tap("Boosters/Vision");
    EXPECT_TRUE(RunUntil([&] { return hidden->CanDie(); }, 2));
}

TEST_F(ChaseRound, PauseHoldsEveryoneAndHomeLeadsToACleanLevel) {
    StartPlaying(kFirstHiderRound);
    RunSeconds(3);
    player.Tap("Hud/Pause");
    const Ref<Character> adult = GetOpponents().at(0);
    const Vec3 pausedAt = adult->GetPosition();
    // Longer than the connectivity watcher's interval.
    RunSeconds(12);
    // Compared exactly: under pause there must not be even a small drift.
    EXPECT_EQ(adult->GetPosition(), pausedAt);
    Screenshot("chase_paused");
    player.CheckLayout();
    player.Tap("Resume");
    ExpectToWalk();

    // Counted in the first round, so that a character left over or missing after a trip home shows
    // up as a different number.
    const size_t cast = Level().characters.size();
    // The second trip starts from a round that was itself entered from the lobby, which catches
    // leftovers that build up.
    for (int trip = 0; trip < 2; ++trip) {
        // From inside a closet, where the controls and the camera are least as a new round needs them.
        HideInCloset();
        QuitToLobby();
        EXPECT_THAT(GetSceneNames(), ElementsAre("menu", "chase", "Level1"));
        EXPECT_THAT(Scenes::FindAll<Character>(), testing::IsEmpty());
        // They would be handed to a player who is gone.
        for (const char* bonus : {"Bonuses/Eye", "Bonuses/Invisible", "Bonuses/Stealth", "Bonuses/Weapon"})
            EXPECT_FALSE(player.CanTouch(bonus)) << bonus;
        Play();
        EXPECT_EQ(Scenes::FindAll<Character>().size(), cast);
        ExpectToWalk();
    }
    // Going home is neither a win nor a loss, so the same round is still waiting.
    EXPECT_EQ(FennickGameManager::GetCurrentChaseLevel(), kFirstHiderRound);
}

TEST_F(ChaseRound, EveryShippedRoundCanBeWon) {
    const auto rounds = Assets::Load<ChaseLevelData>("chase_levels")->levels;
    // Guards the loop below, which would pass without playing anything if the table came back
    // empty.
    ASSERT_GE(rounds.size(), 8u);
    for (int round = 0; round < std::ssize(rounds); ++round) {
        SCOPED_TRACE(round);
        // Each round begins in a new run, so nothing won or left behind in one can help or hinder
        // the next.
        Restart();
        StartPlaying(round);
        // The target role decides how the round is won: the prop team hides until the time is up,
        // and the others have to catch everyone.
        if (EnumUti::IsPropTeam(rounds[round].targetRole)) {
            OutlastTheClock();
        } else {
            CatchEveryone();
        }
        EXPECT_EQ(Level().Result, LevelResult::Win);
    }
}

}  // namespace
}  // namespace fennick
