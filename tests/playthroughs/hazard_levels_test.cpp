/*
 * Plays the chase levels that carry hazards and set pieces, one behaviour to a test. Each test
 * enters its level through StartInLevel, which leaves the cat in that level's lobby, and then
 * starts the round, so that lobby checks must come before play. From there the cat is steered to
 * places looked up by scene path, and waits on game state, more than fixed delays, decide when to
 * check. The short delays that remain let an animation reach the moment a screenshot or a check
 * needs.
 */
#include "engine/effects/sprite.h"
#include "engine/scene/layers.h"
#include "game/characters/actor/character.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_counter_strike_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/level_tutorial_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/records/data_level.h"
#include "game/world/closets/closet_controller.h"
#include "game/world/hazards/pen_gate.h"
#include "game/world/hazards/puddle.h"
#include "game/world/hazards/teleportation_hole.h"
#include "game/world/set_pieces/ambusher.h"
#include "game/world/set_pieces/ambusher_action.h"
#include "game/world/set_pieces/teaser.h"
#include "game/world/set_pieces/teaser_action.h"
#include "game/world/world_api.h"
#include "support/chase_test.h"

namespace fennick {
namespace {

// The levels laid over the office and the home, past the quests' own.
constexpr int kOfficeLevel = 15;
constexpr int kLurkerLevel = 16;
constexpr int kFreeForAllLevel = 17;
constexpr int kLessonLevel = 18;
constexpr int kPenLevel = 19;

class HazardLevels : public ChaseTest {
public:
    /// A level other than the first is reached from a save that names it, by the pause screen's way home.
    void StartInLevel(int level) {
        // The record has to be written before the game is started, since going home from the first
        // round is what loads the level it names.
        SaveLevelRecord({.level = level});
        StartPlaying(kFirstHiderRound);
        QuitToLobby();
    }

    Vec3 PlaceOf(const std::string& path) { return ObjectAt(path)->GetPosition(); }

    // Counts the sprites under the prefab storage whose name starts with the prefix, passing over
    // those without an image. It is a count at the moment of the call, not a total of prints ever
    // made.
    static int CountFootprints() {
        return static_cast<int>(std::ranges::count_if(
            PrefabStorage::Instance->Object().FindAllInChildren<Sprite>(),
            [](const Ref<Sprite>& s) { return s->image && s->Object().name.starts_with("footprint"); }));
    }
};

TEST_F(HazardLevels, TheOfficeIsFurnishedAndCanBeWalkedThrough) {
    StartInLevel(kOfficeLevel);
    Screenshot("office_lobby");
    Play();
    for (const char* place : {"Map/Spawns/Middle", "Map/Spawns/Kitchen", "Map/Spawns/Aisle"}) {
        Steer().WalkTo(PlaceOf(place), 1.5f);
    }
    Steer().Face(PlaceOf("Map/Elevators/Exit") + Vec3(0, 3, 0));
    RunSeconds(0.5f);
    Screenshot("office_lifts");
}

TEST_F(HazardLevels, ASpillLeavesATrailAndAHoleLeadsAcrossTheOffice) {
    StartInLevel(kOfficeLevel);
    Play();
    const Vec3 spill = PlaceOf("Hazards/SpillAisle");
    // The cat first steps into the spill and then walks six units away, so that there is a stretch
    // of floor for the prints to fall on. At least three must be found.
    Steer().WalkTo(spill, 0.8f);
    Steer().WalkTo(spill + Vec3(-6, 0, 0), 1);
    EXPECT_GT(CountFootprints(), 2) << "the cat leaves sticky prints behind it";
    Steer().Face(spill);
    Screenshot("office_footprints");

    const Vec3 west = PlaceOf("Hazards/HoleWest"), east = PlaceOf("Hazards/HoleEast");
    // The cat lines up four units short of the hole and then walks straight in. By 1.5 seconds
    // later, the two waits together, it must be out beside the other hole and able to move again.
    Steer().WalkTo(west + Vec3(0, 0, -4), 1);
    Steer().WalkTo(west, 0.6f);
    RunSeconds(0.3f);
    Screenshot("office_hole_in");
    RunSeconds(1.2f);
    EXPECT_LT(glm::distance(Me().GetPosition(), east), TeleportationHole::kExitDistance + 1) << "out at the far hole";
    EXPECT_TRUE(Me().CanMove());
    Screenshot("office_hole_out");
}

TEST_F(HazardLevels, APestPopsOutOfTheFloorToTaunt) {
    StartInLevel(kOfficeLevel);
    Play();
    const Ref<Teaser> pest = At<Teaser>("Hazards/Pest");
    Steer().WalkTo(pest->GetPosition() + Vec3(-5, 0, 2), 1);
    Steer().Face(pest->GetPosition() + Vec3(0, 1.5f, 0));
    // Builds a condition for WaitFor. The wanted state is copied because this call has ended by
    // the time the condition runs, while the pest belongs to the test and can be held by
    // reference.
    const auto isState = [&](TeaserAction::State wanted) {
        return [&pest, wanted] { return pest->GetAction().GetTeaserState() == static_cast<int>(wanted); };
    };
    // Waiting for sleep first means the taunt is met at its beginning and not halfway. The delays
    // below count from there: the doors are pictured at 0.25 seconds and the pest, fully up, at
    // 0.6.
    WaitFor("the pest to nap", isState(TeaserAction::State::Sleeping), 30);
    WaitFor("the pest to come out", isState(TeaserAction::State::Taunt), 60);
    RunSeconds(0.25f);
    Screenshot("office_pest_doors");
    RunSeconds(0.35f);
    EXPECT_NEAR(pest->GetCharacter()->GetPosition().y, pest->GetPosition().y, 0.3f) << "up on the floor";
    Screenshot("office_pest");
    EXPECT_TRUE(pest->GetCharacter()->CanDie()) << "out of its hole it can be caught";
}

TEST_F(HazardLevels, ALurkerDucksAndThenLeapsAtThePlayer) {
    StartInLevel(kLurkerLevel);
    Play();
    const Ref<Ambusher> lurker = At<Ambusher>("SetPieces/Lurker");
    const auto state = [&] { return static_cast<AmbusherAction::State>(lurker->GetAction()->GetAmbusherState()); };
    Steer().WalkTo(lurker->GetPosition() + Vec3(0, 0, 9), 1);
    Steer().Face(lurker->GetPosition() + Vec3(0, 2, 0));
    // Peeking is told by height: the lurker's body has risen to less than three units below its
    // spot.
    WaitFor("the lurker to peek",
            [&] { return lurker->GetCharacter()->GetPosition().y > lurker->GetPosition().y - 3; });
    Screenshot("lurker_peeks");
    WaitFor("the lurker to hide", [&] { return state() == AmbusherAction::State::Ambushing; });
    RunSeconds(0.5f);
    // The cat stays about nine units off until the lurker has hidden, and then comes to 3.5, close
    // enough to set off the leap within three seconds.
    Steer().WalkTo(lurker->GetPosition() + Vec3(0, 0, 3.5f), 0.8f);
    WaitFor(
        "the lurker to leap", [&] { return state() == AmbusherAction::State::Attacking; }, 3);
    RunSeconds(0.3f);
    Steer().Face(lurker->GetPosition() + Vec3(0, 2, 0));
    Screenshot("lurker_leaps");
}

TEST_F(HazardLevels, InTheFreeForAllThePlayerLashesOutByItself) {
    StartInLevel(kFreeForAllLevel);
    ASSERT_TRUE(dynamic_cast<LevelCounterStrikeManager*>(&Level()));
    EXPECT_FALSE(player.Sees("Bonus round")) << "the bonus line waits for play";
    Play();
    // Nothing is tapped to attack, so an attack seen here was begun by the game itself.
    WaitFor(
        "an attack of the player's own", [&] { return Me().isAttacking; }, 3);
    EXPECT_TRUE(Me().canMoveWhileAttack);
    WaitFor(
        "the bonus line", [&] { return player.Sees("Bonus round! Everyone caught scatters coins"); }, 3);
    RunSeconds(1);
    Screenshot("free_for_all");
}

TEST_F(HazardLevels, TheLessonBeginsWithABotShutInACupboard) {
    StartInLevel(kLessonLevel);
    ASSERT_TRUE(dynamic_cast<LevelTutorialManager*>(&Level()));
    Play();
    const Ref<Character> first = Level().characters.at(1);
    const std::vector<Ref<ClosetController>>& closets = Level().worldAPI->AllClosetsInMap;
    // Exactly one closet must hold this bot, so both an empty set of closets and a bot recorded in
    // two of them fail.
    EXPECT_EQ(
        std::ranges::count_if(closets, [&](const Ref<ClosetController>& c) { return c->containCharacter == first; }),
        1);
}

// The barrier and the gate are checked apart. The barrier's layer changes as soon as the state
// does, to 0 for the countdown and back to its resting layer for play, while the gate is given
// about half a second to move before it is asked whether it is shut.
TEST_F(HazardLevels, ThePenIsShutThroughTheCountdownAndCatchesAPetThatGoesInYetTheRoundCanBeWon) {
    StartInLevel(kPenLevel);
    const Ref<PenGate> gate = At<PenGate>("SetPieces/Pen/Gate");
    const SceneObject& barrier = *ObjectAt("SetPieces/Pen/Gate/Barrier");
    const int resting = Layers::Named("Barrier");
    EXPECT_EQ(barrier.GetLayer(), resting);
    EXPECT_FALSE(gate->IsShut()) << "open in the lobby";

    player.Tap("PLAY");
    WaitForState(GameState::PRE_START_GAME);
    EXPECT_EQ(barrier.GetLayer(), 0) << "the barrier blocks through the countdown";
    RunSeconds(0.6f);
    EXPECT_TRUE(gate->IsShut());
    Steer().Face(PlaceOf("SetPieces/Pen") + Vec3(0, 1, 3));
    RunSeconds(0.4f);
    Screenshot("pen_countdown");
    WaitForState(GameState::IN_GAME);
    EXPECT_EQ(barrier.GetLayer(), resting);
    RunSeconds(0.5f);
    EXPECT_FALSE(gate->IsShut());

    // In through the open gate, where the family waits, once the start's grace is over.
    const Vec3 pen = PlaceOf("SetPieces/Pen");
    WaitFor("the start's grace to end", [&] { return Me().CanDie(); });
    Steer().WalkTo(pen + Vec3(1, 0, -3), 1);
    Steer().Face(pen + Vec3(0, 1, 3));
    Screenshot("pen_open");
    ASSERT_TRUE(Me().isAlive) << "the gate itself is harmless";
    const Vec3 inside = pen + Vec3(1, 0, 2.5f);
    // Being caught is the success here: the pursuit ends when the cat is no longer alive, within
    // five seconds. The point lies 2.5 beyond the pen's origin, and the next check makes sure the
    // cat had crossed that origin and wasn't caught outside.
    EXPECT_TRUE(Steer().Pursue([&] { return inside; }, [&] { return !Me().isAlive; }, 0.5f, 5))
        << "caught on setting paw in the pen";
    EXPECT_GT(Me().GetPosition().z, pen.z) << "inside, past the gate";
    WaitFor(
        "the caught screen", [&] { return player.Sees("You were caught!"); }, 5);
    RunSeconds(0.3f);
    Screenshot("pen_caught");

    // Revived, the cat can still win the round from a closet.
    OutlastTheClock();
    EXPECT_EQ(Level().Result, LevelResult::Win);
}

}  // namespace
}  // namespace fennick
