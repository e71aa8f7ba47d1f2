#pragma once

#include "engine/scene/assets.h"

namespace fennick {

/// Values that grow with the level that the player is shown.
class LevelDifficulty : public DataAsset {
public:
    /// Starts at `value`, and gains `increasingValue` a level up to `maxValue`.
    struct LevelStats {
        static void Describe(Schema<LevelStats>& schema);

        /// At the player's level.
        float GetValue() const;
        float GetValue(int level) const;

        float value = 0;
        float increasingValue = 0;
        float maxValue = 0;
    };

    static void Describe(Schema<LevelDifficulty>& schema);

    float GetWeaponSpawnTime() const { return weaponSpawnTime.GetValue(); }
    float GetAISpeed() const { return aiSpeed.GetValue(); }

private:
    LevelStats weaponSpawnTime;
    LevelStats aiSpeed;
};

}  // namespace fennick
