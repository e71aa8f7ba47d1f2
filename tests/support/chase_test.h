#pragma once

#include "game/shell/flow/game_state.h"
#include "support/steering.h"

namespace fennick {

class ClosetController;
class GameManager;
class LevelManager;
struct DataLevel;
enum class Role;

/// Plays the shipped chase scene by touch, from a save in chase mode. Each step raises an error if the game does not
/// get where it should.
class ChaseTest : public PlayTest {
public:
    // Indices into the shipped rounds.
    static constexpr int kFirstHiderRound = 0;
    static constexpr int kFirstSeekerRound = 1;

    /// For a save, before the game starts.
    static void SaveLevelRecord(const DataLevel& record);
    static void SaveDisplayLevel(int displayLevel);

    /// From the splash to the lobby, with its play button in reach.
    void StartInLobby(int round = kFirstHiderRound);
    /// Into the lobby state, from the save as it is, with whatever the lobby opens over itself.
    void StartTowardsLobby(int round = kFirstHiderRound);
    /// Up to the first frame of the lobby state, which begins under the splash.
    void StartUntilTheLobbyBegins(int round = kFirstHiderRound);
    void WaitForLobby();
    /// Home from the pause screen, to the lobby. A run starts in the first level, so this is the way to the level
    /// that the save names.
    void QuitToLobby();
    /// From the lobby, through the countdown, to the first frame of play.
    void Play();
    void StartPlaying(int round = kFirstHiderRound);
    void WaitForState(GameState state, float seconds = 10);
    void WaitFor(std::string_view what, const std::function<bool()>& condition, float seconds = 10);

    static GameManager& Game();
    static LevelManager& Level();
    /// The player's character.
    static Character& Me();
    static bool IsOver();
    /// The living who are not on the player's side.
    static std::vector<Ref<Character>> GetOpponents();

    Steering Steer();
    /// Walks to an empty closet that is near and out of the adult's way, opens it and jumps in.
    Ref<ClosetController> HideInCloset();
    /// Hides until the round is won. The adult looks into closets, so this may take another closet, or a revive.
    void OutlastTheClock();
    /// Keeps getting in the adult's way until the round is lost.
    void GetCaught(float seconds = 40);
    /// Runs down one pet after another, until the round is over.
    void CatchEveryone();
};

}  // namespace fennick
