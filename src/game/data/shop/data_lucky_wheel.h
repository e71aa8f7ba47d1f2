#pragma once

#include "game/data/shop/data_rewards.h"

namespace fennick {

NAMED_ENUM(TypeGift, GOLD = 0, MINI_CEW = 1, X5_GOLD = 2, HAT = 4, SKIN = 5, PET = 6, SKILL = 7);

/// A slot of the wheel, or a day's reward.
struct DataRewardLuckyWheel {
    static void Describe(Schema<DataRewardLuckyWheel>& schema);

    TypeGift Type = TypeGift::GOLD;
    /// The item's id.
    int IdType = 0;
    /// Of gold.
    int Amount = 0;
    /// The gold that is paid in its place to a player who owns the item.
    int NumberCoinReplace = 0;
};

/// What the lucky wheel pays.
class DataLuckyWheel : public DataAsset {
public:
    static void Describe(Schema<DataLuckyWheel>& schema);

    /// Draws a slot; all are equally likely.
    int GetIdLuckyWheel() const;

    /// Video spins a day.
    int NumberSpinDaily = 0;
    /// The slots, in their order around the wheel.
    std::vector<DataRewardLuckyWheel> ListDataRewrds;
    /// The milestones along the bar of video spins.
    std::vector<RewardEndGame> ListDataReceiveFrees;
};

}  // namespace fennick
