/*
 * Draws the current entry of the end-of-level reward track and animates the percentage towards it.
 * The entry's index lives in the save, so progress along the track outlasts this component. An
 * item that is already owned is pictured as coins, with the replacement amount beside it. The
 * percentage label and tmpPercent are written together, which lets a new count continue from an
 * interrupted one.
 */
#include "game/screens/results/reward_track_preview.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/shop/data_rewards.h"
#include "game/data/shop/data_texture.h"
#include "game/screens/rewards/reward_icon.h"
#include "game/shell/records/player_data_manager.h"

namespace fennick {

CONTENT_TYPE(RewardTrackPreview);

void RewardTrackPreview::Describe(Schema<RewardTrackPreview>& schema) {
    schema.Required("dataRewards", &RewardTrackPreview::dataRewards);
    schema.Required("iconReward", &RewardTrackPreview::iconReward);
    schema.Required("iconRewardBg", &RewardTrackPreview::iconRewardBg);
    schema.Required("txtCoinReward", &RewardTrackPreview::txtCoinReward);
    schema.Required("txtProcessReward", &RewardTrackPreview::txtProcessReward);
}

const RewardEndGame& RewardTrackPreview::ShowCurrentReward() {
    PlayerDataManager& save = *PlayerDataManager::Instance;
    // With five entries, a saved index of 5 is past the end and is written back as 0. The track
    // needs at least one entry, because at() throws on an empty one.
    if (save.GetCurrentIndexRewardEndGame() >= std::ssize(dataRewards->Datas)) save.SetCurrentIndexRewardEndGame(0);
    const RewardEndGame& reward = dataRewards->Datas.at(save.GetCurrentIndexRewardEndGame());

    const bool isOwned = IsRewardOwned(reward);
    txtCoinReward->SetActive(isOwned);
    txtCoinReward->text = fmt::format("+{0}", reward.NumberCoinReplace);
    for (const Ref<Image>& icon : {iconReward, iconRewardBg}) {
        // Both images get the same texture and are resized to it, as icons may differ in size.
        icon->texture = isOwned ? save.dataTexture->IconCoin : GetItemIcon(*save.dataTexture, reward);
        icon->SizeToTexture();
    }
    return reward;
}

void RewardTrackPreview::SetPercentReward(int percent) {
    constexpr float kCountSeconds = 1;
    tweenCoin.Kill();
    // If a count from 20 to 60 is interrupted at 35, the next one starts at 35 and the label does
    // not jump.
    tweenCoin = Tweens::Number(this, tmpPercent, percent, kCountSeconds,
                               [this](float value) { ShowPercent(RoundToInt(value)); });
}

void RewardTrackPreview::ShowPercent(int percent) {
    tmpPercent = percent;
    txtProcessReward->text = fmt::format("{0}%", percent);
}

}  // namespace fennick
