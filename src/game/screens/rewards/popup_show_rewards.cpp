/*
 * Advances the reward track by one step at each showing and animates the progress. Show calls
 * SetupRewardEndGame, which loads the current entry, saves the new step count and starts the fills
 * and the percent label. When the count reaches the entry's NumberWin, the saved steps go back to
 * 0 and a coroutine opens the reward popup a second later. The index itself is moved on elsewhere,
 * when the item is claimed or passed over.
 */
#include "game/screens/rewards/popup_show_rewards.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/shop/data_rewards.h"
#include "game/data/shop/data_texture.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/rewards/popup_reward_end_game.h"
#include "game/screens/rewards/reward_icon.h"
#include "game/services/config/zephyl_remote_config.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

// Length of the bar fill and of the label's count, which run side by side.
constexpr float kStepSeconds = 1;
constexpr char kShowRateKey[] = "showRate";

}  // namespace

CONTENT_TYPE(PopupShowRewards);

void PopupShowRewards::Describe(Schema<PopupShowRewards>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("iconRewardBg", &PopupShowRewards::iconRewardBg);
    schema.Required("iconReward", &PopupShowRewards::iconReward);
    schema.Required("imgProcessReward", &PopupShowRewards::imgProcessReward);
    schema.Required("txtProcessReward", &PopupShowRewards::txtProcessReward);
    schema.Required("txtCoinReward", &PopupShowRewards::txtCoinReward);
    schema.Required("dataRewards", &PopupShowRewards::dataRewards);
}

void PopupShowRewards::Show(bool isShown, bool /*isHideMain*/) {
    UICanvas::Show(isShown, false);
    if (isShow) SetupRewardEndGame();
}

void PopupShowRewards::SetupRewardEndGame() {
    PlayerDataManager& save = *PlayerDataManager::Instance;
    txtCoinReward->SetActive(false);
    // An empty track counts no step, and the check keeps the lookup below from reading an entry
    // that is not there.
    if (dataRewards->Datas.empty()) return;
    int index = save.GetCurrentIndexRewardEndGame();
    // Past the last entry the track starts over: with 8 entries, index 8 becomes 0, and the save
    // is corrected too.
    if (index < 0 || index >= std::ssize(dataRewards->Datas)) {
        index = 0;
        save.SetCurrentIndexRewardEndGame(0);
    }
    const RewardEndGame reward = dataRewards->Datas[index];

    const DataTexture& icons = *save.dataTexture;
    const bool isOwned = IsRewardOwned(reward);
    if (isOwned) {
        txtCoinReward->SetActive(true);
        txtCoinReward->text = fmt::format("+{0}", reward.NumberCoinReplace);
    }
    for (const Ref<Image>& icon : {iconReward, iconRewardBg}) {
        icon->texture = isOwned ? icons.IconCoin : GetItemIcon(icons, reward);
    }

    const int steps = save.GetProcessReceiveRewardEndGame() + 1;
    save.SetProcessReceiveRewardEndGame(steps);
    if (steps < reward.NumberWin) {
        const int rateLevel = ZephylRemoteConfig::GetIntConfig("config_show_rate_game", 1000);
        const bool isRatingDue =
            Preferences::GetInt(kShowRateKey) == 0 && save.GetDataLevel()->displayLevel >= rateLevel;
        if (isRatingDue) Preferences::SetInt(kShowRateKey, 1);
    } else {
        // Only the saved count is cleared; the local one still holds the full number, so with
        // NumberWin 3 the bar is drawn at 3 of 3.
        save.SetProcessReceiveRewardEndGame(0);
        Run(IEWaitShowRewardEndGame(reward));
    }

    // A track entry of no steps is reached at once.
    const float done = reward.NumberWin > 0 ? static_cast<float>(steps) / static_cast<float>(reward.NumberWin) : 1;
    for (const Ref<Image>& bar : {imgProcessReward, iconReward}) {
        bar->fillAmount = 0;
        Tweens::Fill(bar, done, kStepSeconds);
    }
    // The fraction is cut off: 1 step of 3 shows 33%. The field is set before the call because the
    // tween's completion writes percentReward, not the argument.
    percentReward = static_cast<int>(done * 100);
    SetPercentReward(percentReward);
}

void PopupShowRewards::SetPercentReward(int percent) {
    // Stops a count still under way, so that two tweens do not write the label at once. The new
    // one starts from tmpPercent, the number on show, and may run downward: from 100 to 33 when a
    // new item begins.
    tweenCoin.Kill();
    tweenCoin = Tweens::Number(this, static_cast<float>(tmpPercent), static_cast<float>(percent), kStepSeconds,
                               [this](float value) {
                                   tmpPercent = RoundToInt(value);
                                   txtProcessReward->text = fmt::format("{0}%", tmpPercent);
                               });
    tweenCoin.OnComplete(this, [this] {
        tmpPercent = percentReward;
        txtProcessReward->text = fmt::format("{0}%", percentReward);
    });
}

Sequence PopupShowRewards::IEWaitShowRewardEndGame(RewardEndGame reward) {
    // As long as the bar takes to fill, but a number of its own: a change to kStepSeconds does not
    // reach it. The reward is taken by value because the coroutine runs on after its caller has
    // returned.
    co_await Seconds(1);
    GameManager::Instance->uiController->OpenPopupReward(reward, TypeDialogReward::END_GAME);
}

}  // namespace fennick
