/*
 * Describes the chase rounds to the loader and picks the one that the saved level index points at.
 */
#include "game/house/mode/chase_level_data.h"

#include "engine/scene/schema.h"
#include "game/data/roles/role.h"
#include "game/house/mode/fennick_game_manager.h"

namespace fennick {

CONTENT_TYPE(ChaseLevelData);

void ChaseLevelData::LevelInfo::Describe(Schema<LevelInfo>& schema) {
    schema.Required("targetRole", &LevelInfo::targetRole);
    schema.Field("spawnPointIndex", &LevelInfo::spawnPointIndex);
    schema.Required("petAmount", &LevelInfo::petAmount);
    schema.Required("timeLimit", &LevelInfo::timeLimit);
}

void ChaseLevelData::Describe(Schema<ChaseLevelData>& schema) {
    schema.Required("levels", &ChaseLevelData::levels);
    schema.AfterLoad([](const ChaseLevelData& data) {
        // GetCurrentLevel relies on this: an empty list would give its clamp an upper bound of -1,
        // below the lower one.
        if (data.levels.empty()) throw Error("there must be at least one level");
    });
}

const ChaseLevelData::LevelInfo& ChaseLevelData::GetCurrentLevel() const {
    // With three levels, a stored 5 gives the last one, index 2, and a stored -1 gives index 0.
    return levels[std::clamp(FennickGameManager::GetCurrentChaseLevel(), 0, static_cast<int>(levels.size()) - 1)];
}

}  // namespace fennick
