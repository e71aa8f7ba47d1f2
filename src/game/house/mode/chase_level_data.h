#pragma once

#include <vector>

#include "engine/scene/assets.h"

namespace fennick {

enum class Role;

/// The chase rounds, in the order in which they are played.
class ChaseLevelData : public DataAsset {
public:
    struct LevelInfo {
        static void Describe(Schema<LevelInfo>& schema);

        /// The player's.
        Role targetRole{};
        int spawnPointIndex = 0;
        /// How many hide, the player included.
        int petAmount = 0;
        /// In seconds.
        float timeLimit = 0;
    };

    static void Describe(Schema<ChaseLevelData>& schema);

    /// The last one repeats once all have been won.
    const LevelInfo& GetCurrentLevel() const;

    std::vector<LevelInfo> levels;
};

}  // namespace fennick
