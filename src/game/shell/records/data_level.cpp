/*
 * Writes a progress record as one line of named values, with the flag spelled True or False where
 * fmt would print it in lower case.
 */
#include "game/shell/records/data_level.h"

namespace fennick {

std::string DataLevel::ToString() const {
    return fmt::format(
        "level: {}, levelType: {}, levelCountToBonus: {}, bonusStepInterstitialIndex: {}, bonusLevelIndex: {}, "
        "displayLevel: {}, isKeyCollected: {}",
        level, levelType, levelCountToBonus, bonusStepInterstitialIndex, bonusLevelIndex, displayLevel,
        isKeyCollected ? "True" : "False");
}

}  // namespace fennick
