/*
 * Ties the reward types to the field names that content uses. Each entry of the end-game list
 * follows RewardEndGame's own description, while the leaderboard is a bare list of numbers whose
 * position stands for the rank.
 */
#include "game/data/shop/data_rewards.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(DataRewardEndGame);
CONTENT_TYPE(DataRewardLeaderBoard);

void RewardEndGame::Describe(Schema<RewardEndGame>& schema) {
    schema.Field("Type", &RewardEndGame::Type);
    schema.Field("Id", &RewardEndGame::Id);
    schema.Field("NumberWin", &RewardEndGame::NumberWin);
    schema.Field("NumberCoinReplace", &RewardEndGame::NumberCoinReplace);
}

void DataRewardEndGame::Describe(Schema<DataRewardEndGame>& schema) {
    schema.Field("Datas", &DataRewardEndGame::Datas);
}

void DataRewardLeaderBoard::Describe(Schema<DataRewardLeaderBoard>& schema) {
    schema.Field("ListRewardGolds", &DataRewardLeaderBoard::ListRewardGolds);
}

}  // namespace fennick
