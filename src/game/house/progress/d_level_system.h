#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/assets.h"

namespace fennick {

class D_Room;
class Texture;

/// A member of the family whom a level brings in.
struct InfoHuman {
    static void Describe(Schema<InfoHuman>& schema);

    Ref<Texture> icon;
    std::string name;
};

/// What the level-up popup shows for a level.
struct InfoLevelReward {
    static void Describe(Schema<InfoLevelReward>& schema);

    bool IsCanUnlockRoom() const { return !roomsToUnlock.empty(); }

    int gold = 0;
    std::vector<Ref<D_Room>> roomsToUnlock;
    bool isUnlockHuman = false;
    std::vector<InfoHuman> infoHumans;
    bool isRoleChanged = false;
};

/// The rewards of the pet's levels.
class D_LevelSystem : public DataAsset {
public:
    static void Describe(Schema<D_LevelSystem>& schema);

    /// Levels never end, so one that is not listed has an empty reward.
    InfoLevelReward GetReward(int level) const;

    std::map<int, InfoLevelReward> dictLevelReward;
};

}  // namespace fennick
