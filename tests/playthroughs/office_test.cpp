#include "game/characters/actor/character.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/data_level.h"
#include "game/world/world_api.h"
#include "support/chase_test.h"

namespace fennick {
namespace {

class Office : public ChaseTest {
public:
    /// A level other than the first is reached from a save that names it, by the pause screen's way home.
    void StartInLevel(int level) {
        SaveLevelRecord({.level = level});
        StartPlaying(kFirstHiderRound);
        player.Tap("Hud/Pause");
        player.Tap("Panel/Home");
        WaitForLobby();
    }
};

/// The office's own level, over which the others are laid.
constexpr int kOfficeLevel = 15;

TEST_F(Office, IsFurnishedAndCanBeWalkedThrough) {
    StartInLevel(kOfficeLevel);
    Screenshot("office_lobby");
    Play();
    RunSeconds(1);
    Screenshot("office_start");
    for (const char* place : {"Map/Spawns/Middle", "Map/Spawns/Kitchen"}) {
        Steer().WalkTo(ObjectAt(place)->GetPosition(), 1.5f);
        Screenshot(std::string("office_") + (place + 11));
    }
}

}  // namespace
}  // namespace fennick
