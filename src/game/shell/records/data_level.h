#pragma once

#include <string>

#include "base/enum.h"

namespace fennick {

NAMED_ENUM(LevelType, Bonus, Tutorial, NormalLevel);

/// The role game's stored progress.
struct DataLevel {
    /// Picks the level's scene.
    int level = 1;
    LevelType levelType = LevelType::Tutorial;
    int levelCountToBonus = -1;
    int bonusStepInterstitialIndex = -1;
    int bonusLevelIndex = 0;
    /// What the player is shown, and what difficulty and prompts go by.
    int displayLevel = 1;
    bool isKeyCollected = false;

    std::string ToString() const;
};

}  // namespace fennick
