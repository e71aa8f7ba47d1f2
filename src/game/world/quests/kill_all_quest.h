#pragma once

#include "base/date_time.h"
#include "game/world/quests/side_quest.h"

namespace fennick {

class Character;

/// A mission whose goal, met in the first half minute while others still roam, first sends the player to clear the
/// map. Being put to sleep by a capture clears a character as surely as dying.
class KillAllQuest : public SideQuest {
public:
    bool isKillAllMode = false;

protected:
    void StartClock();
    /// Whether the goal must wait for the map to be cleared. If so, the quest waits in kill-all mode.
    bool MustClearTheMap();

    void OnEnable() override;
    void OnDisable() override;

private:
    static bool IsAnyOtherAlive();
    void Character_OnDie();

    DateTime startTime;
};

}  // namespace fennick
