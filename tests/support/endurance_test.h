#pragma once

#include <deque>
#include <random>

#include "support/prankster_test.h"

namespace fennick {

/// Holds the shipped game to rough use: a random player that presses whatever it finds, with several fingers, and that
/// minimises, resizes and shakes the window meanwhile, and saves that are cut short, spoilt or refused by the disk.
class Endurance : public PranksterTest {
public:
    enum class Mode { House, Chase };
    enum class Progress { Fresh, Advanced };

    /// For a save, before the game starts: where it opens and how far its player has come.
    static void PrepareSave(Mode mode, Progress progress);

    /// From the splash, with the first consent answered, for so many seconds over a few seeds. Each seed has a save of
    /// its own, and gives the game its luck too; FENNICK_SEED picks other seeds.
    void AbuseFrom(Mode mode, Progress progress, float seconds);
    /// Plays at random from wherever the game stands, for so many seconds of the game's clock. Stops at the first
    /// fault, which fails the test with the moves that led to it.
    void Abuse(std::uint32_t seed, float gameSeconds);

    /// From the splash, in whichever mode the save opens, past whatever comes, to a player that walks. Raises an error
    /// when it never gets there.
    void ReachPlay();

    /// Under the sanitizers the game runs many times slower, so the long runs are cut to this share.
    static float GetTimeShare();

private:
    struct Control {
        std::string path;
        Vec2 point;
    };

    /// Real time on the game's clock, which goes on under an ad and while minimised.
    double GetSeconds() const;
    std::vector<Control> FindControls() const;
    Vec2 PickPoint();
    void MakeMove();
    /// What is wrong with the game as it stands, if anything.
    std::optional<std::string> FindFault();
    void Note(std::string move);

    std::mt19937 random;
    std::deque<std::string> lastMoves;
    /// Game time spent with nothing that the player could press.
    double strandedSeconds = 0;
    double lastCheckTime = 0;
};

}  // namespace fennick
