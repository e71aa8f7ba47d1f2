#pragma once

#include <vector>

#include "engine/scene/assets.h"
#include "game/data/shop/type_equipment.h"

namespace fennick {

/// An item that is earned by wins, or by spins of the wheel.
struct RewardEndGame {
    static void Describe(Schema<RewardEndGame>& schema);

    TypeEquipment Type = TypeEquipment::HAT;
    int Id = 0;
    int NumberWin = 0;
    /// The gold that is paid in its place to a player who owns it.
    int NumberCoinReplace = 0;
};

/// The rewards for winning levels, in the order that they come.
class DataRewardEndGame : public DataAsset {
public:
    static void Describe(Schema<DataRewardEndGame>& schema);

    std::vector<RewardEndGame> Datas;
};

/// The gold for each rank of the leaderboard, the first rank first.
class DataRewardLeaderBoard : public DataAsset {
public:
    static void Describe(Schema<DataRewardLeaderBoard>& schema);

    std::vector<int> ListRewardGolds;
};

}  // namespace fennick
