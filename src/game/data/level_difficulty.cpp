/*
 * Turns a level number into a tuning value that climbs in equal steps up to a cap.
 */
#include "game/data/level_difficulty.h"

#include "engine/scene/schema.h"
#include "game/shell/records/player_data_manager.h"

namespace fennick {

CONTENT_TYPE(LevelDifficulty);

void LevelDifficulty::Describe(Schema<LevelDifficulty>& schema) {
    schema.Field("weaponSpawnTime", &LevelDifficulty::weaponSpawnTime);
    schema.Field("aiSpeed", &LevelDifficulty::aiSpeed);
}

void LevelDifficulty::LevelStats::Describe(Schema<LevelStats>& schema) {
    schema.Field("value", &LevelStats::value);
    schema.Field("increasingValue", &LevelStats::increasingValue);
    schema.Field("maxValue", &LevelStats::maxValue);
}

float LevelDifficulty::LevelStats::GetValue() const {
    // The level is read afresh on each call, so the player data must be in place by then.
    return GetValue(PlayerDataManager::Instance->GetDataLevel()->displayLevel);
}

float LevelDifficulty::LevelStats::GetValue(int level) const {
    // Levels below 1 count as 1, which gives `value` itself. With a value of 2, an increase of 0.5
    // and a maximum of 4, level 3 gives 3 and level 10 gives 4.
    return std::min(value + increasingValue * static_cast<float>(std::max(level, 1) - 1), maxValue);
}

}  // namespace fennick
