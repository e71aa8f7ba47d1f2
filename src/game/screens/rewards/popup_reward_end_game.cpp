/*
 * Shows one reward and hands it over. Init copies the reward and picks the picture and buttons by
 * ownership and by the kind of popup; the claim button then runs OnRewardedVideo, which pays gold
 * or unlocks and equips the item, moves the track on and closes. The double button changes only
 * the popup's copy of the reward, so a claim after it pays the doubled gold. Declining goes
 * through OnClickBtnClose, where the remote config decides whether the item is passed over.
 */
#include "game/screens/rewards/popup_reward_end_game.h"

#include <limits>

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/shop/data_texture.h"
#include "game/screens/rewards/reward_icon.h"
#include "game/services/config/zephyl_remote_config.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/records/profile.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/helper.h"

namespace fennick {

CONTENT_TYPE(PopupRewardEndGame);

void PopupRewardEndGame::Describe(Schema<PopupRewardEndGame>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("imgIcon", &PopupRewardEndGame::imgIcon);
    schema.Required("btnVideo", &PopupRewardEndGame::btnVideo);
    schema.Required("btnClose", &PopupRewardEndGame::btnClose);
    schema.Required("btnClaim", &PopupRewardEndGame::btnClaim);
    schema.Required("btnX2", &PopupRewardEndGame::btnX2);
    schema.Required("txtCoinReplace", &PopupRewardEndGame::txtCoinReplace);
    schema.Required("objParentRewards", &PopupRewardEndGame::objParentRewards);
    schema.Operation("ActiveReward", &PopupRewardEndGame::ActiveReward);
}

void PopupRewardEndGame::OnFirstFrame() {
    btnClose->onClick.Add(this, &PopupRewardEndGame::OnClickBtnClose);
    btnVideo->onClick.Add(this, &PopupRewardEndGame::OnClickBtnVideo);
    btnClaim->onClick.Add(this, [this] {
        SoundManager::GetInstance()->PlaySoundButton();
        // A claim takes the same path as a finished video, with 1 as the argument so that it
        // counts as a success.
        OnRewardedVideo(1);
    });
    btnX2->onClick.Add(this, &PopupRewardEndGame::OnClickBtnX2);
}

void PopupRewardEndGame::Init(const RewardEndGame& reward, TypeDialogReward type) {
    _reward = reward;
    // Undone for each opening, together with the button's interactable state below; otherwise a
    // popup used before would refuse to double.
    isDoubled = false;
    objParentRewards->SetActive(false);
    txtCoinReplace->SetActive(false);

    const DataTexture& icons = *PlayerDataManager::Instance->dataTexture;
    const bool isOwned = IsRewardOwned(reward);
    imgIcon->texture = isOwned ? icons.IconCoin : GetItemIcon(icons, reward);
    imgIcon->fit = ImageFit::Contain;
    if (isOwned) {
        txtCoinReplace->SetActive(true);
        txtCoinReplace->text = fmt::format("+{0}", reward.NumberCoinReplace);
    }

    const bool isGift = type == TypeDialogReward::LUCKY_WHEEL;
    // For a value that is neither kind, the buttons stay as they were.
    if (type != TypeDialogReward::END_GAME && !isGift) return;
    btnClaim->SetActive(isGift);
    btnX2->SetActive(isGift);
    btnX2->interactable = true;
    btnVideo->SetActive(!isGift);
    btnClose->SetActive(!isGift);
}

void PopupRewardEndGame::OnClickBtnVideo() { SoundManager::GetInstance()->PlaySoundButton(); }

void PopupRewardEndGame::OnClickBtnClose() {
    // By default a declined item is lost and the next one takes its place. With the setting off
    // the index stays, and since PopupShowRewards clears the steps before its offer, the same item
    // has to be reached anew.
    if (ZephylRemoteConfig::GetBoolConfig("next_reward_end_game_user_lose_it", true)) SetupNextReward();
    OnBackPressed();
    SoundManager::GetInstance()->PlaySoundButton();
}

void PopupRewardEndGame::OnClickBtnX2() {
    if (!isDoubled) {
        isDoubled = true;
        // Half the largest int, so that doubling cannot overflow: 150 becomes 300, while anything
        // above the cap becomes twice the cap.
        constexpr int kMost = std::numeric_limits<int>::max() / 2;
        _reward.NumberCoinReplace = std::min(_reward.NumberCoinReplace, kMost) * 2;
        txtCoinReplace->text = fmt::format("+{0}", _reward.NumberCoinReplace);
        btnX2->interactable = false;
    }
    OnClickBtnVideo();
}

void PopupRewardEndGame::OnRewardedVideo(int x) {
    if (x <= 0 && !isShow) return;
    PlayerDataManager& save = *PlayerDataManager::Instance;
    // Ownership is asked again here rather than remembered from Init, so the records at the time
    // of the claim decide between gold and item.
    if (IsRewardOwned(_reward)) {
        Profile().AddGold(_reward.NumberCoinReplace, Helper::video_reward_end_game);
    } else {
        save.SetUnlockSkin(_reward.Type, _reward.Id);
        save.SetIdEquipSkin(_reward.Type, _reward.Id);
    }
    SetupNextReward();
    OnBackPressed();
}

// Starts the next entry from 0 steps. The index is not checked against the length of the track
// here; PopupShowRewards returns it to 0 when it next reads it.
void PopupRewardEndGame::SetupNextReward() {
    PlayerDataManager& save = *PlayerDataManager::Instance;
    save.SetProcessReceiveRewardEndGame(0);
    save.SetCurrentIndexRewardEndGame(save.GetCurrentIndexRewardEndGame() + 1);
}

void PopupRewardEndGame::ActiveReward() {
    objParentRewards->SetActive(true);
    SoundManager::GetInstance()->PlaySoundReward();
}

}  // namespace fennick
