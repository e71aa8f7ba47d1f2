/*
 * Spends the player's keys on chests. Init fills the popup and its chests; a click on a chest pays
 * out, takes one key and calls SetLayoutKey, which redraws the key row and the buttons from the
 * balance left. Popup and chests share NumberWatchVideo and IsOpenPrize, which decide between
 * random gold and the track item: gold before the first OnRewardedVideo, then the prize for the
 * next chest opened, then gold again. Init has to run before a chest is clicked, as it hands the
 * chest its popup.
 */
#include "game/screens/rewards/popup_chest_key.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/shop/data_texture.h"
#include "game/screens/base/popup_dialog_canvas.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/lobby/ui_main_lobby.h"
#include "game/screens/rewards/reward_icon.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/records/profile.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/helper.h"

namespace fennick {
namespace {

// Keys added by one call of OnRewardedVideo.
constexpr int kKeysForAVideo = 3;

// Ownership is asked at the moment of the call, so the picture fits the payout only if it is taken
// before the item is unlocked.
Ref<Texture> PrizeIcon(const RewardEndGame& reward) {
    const DataTexture& icons = *PlayerDataManager::Instance->dataTexture;
    return IsRewardOwned(reward) ? icons.IconCoin : GetItemIcon(icons, reward);
}

}  // namespace

CONTENT_TYPE(ItemChest);
CONTENT_TYPE(PopupChestKey);

void ItemChest::Describe(Schema<ItemChest>& schema) {
    schema.Required("btnChest", &ItemChest::btnChest);
    schema.Required("imgIconReward", &ItemChest::imgIconReward);
    schema.Required("objRewardCoin", &ItemChest::objRewardCoin);
    schema.Required("txtAmountCoin", &ItemChest::txtAmountCoin);
    schema.Required("objLight", &ItemChest::objLight);
}

void ItemChest::OnFirstFrame() { btnChest->onClick.Add(this, &ItemChest::OnClickBtnChest); }

// Closes the chest again for a new round. The popup is kept because OnClickBtnChest reads its
// state and reports back to it.
void ItemChest::Init(PopupChestKey& popup, const RewardEndGame& reward) {
    popupChestKey = Ref<PopupChestKey>(popup);
    _reward = reward;
    btnChest->SetActive(true);
    objRewardCoin->SetActive(false);
    txtAmountCoin->SetActive(false);
    imgIconReward->SetActive(false);
    objLight->SetActive(false);
    popup.IsOpenPrize = false;
}

void ItemChest::OnClickBtnChest() {
    Profile profile;
    // Without a key the click ends here, before the chest changes or anything is paid.
    if (profile.GetKey() <= 0) {
        PopupDialogCanvas::GetInstance()->Show("Not Enough Key");
        return;
    }
    SoundManager::GetInstance()->PlaySoundReward();
    objLight->SetActive(true);
    // With its button hidden, a chest cannot be clicked a second time until Init brings the button
    // back.
    btnChest->SetActive(false);

    PopupChestKey& popup = *popupChestKey;
    // At NumberWatchVideo 0 each chest takes this branch. At 1 the first chest goes to the other
    // branch and sets IsOpenPrize, so the second one lands here.
    if (popup.NumberWatchVideo < 1 || popup.IsOpenPrize) {
        const int gold = Helper::GetRandomGoldReward();
        objRewardCoin->SetActive(true);
        txtAmountCoin->SetActive(true);
        txtAmountCoin->text = fmt::format("+{0}", gold);
        imgIconReward->SetActive(false);
        profile.AddGold(gold, Helper::video_reward_chest_key);
    } else {
        objRewardCoin->SetActive(false);
        popup.IsOpenPrize = true;
        // Picked before SetUnlockSkin below: once the item is unlocked it counts as owned, and the
        // coin would be shown in its place.
        imgIconReward->texture = PrizeIcon(_reward);
        if (IsRewardOwned(_reward)) {
            txtAmountCoin->SetActive(true);
            txtAmountCoin->text = fmt::format("+{0}", _reward.NumberCoinReplace);
            profile.AddGold(_reward.NumberCoinReplace, Helper::video_reward_chest_key);
        } else {
            txtAmountCoin->SetActive(false);
            PlayerDataManager::Instance->SetUnlockSkin(_reward.Type, _reward.Id);
        }
        imgIconReward->SetActive(true);
        imgIconReward->SizeToTexture();
        PlayerDataManager& save = *PlayerDataManager::Instance;
        // Moves the reward track on, so that the same item is not offered next. PopupShowRewards
        // puts an index past the end back to 0.
        save.SetCurrentIndexRewardEndGame(save.GetCurrentIndexRewardEndGame() + 1);
    }
    // The key goes before the redraw, since SetLayoutKey reads the balance from the profile: after
    // the last key it must find 0 to offer the video.
    profile.AddKey(-1, Helper::video_reward_chest_key);
    popup.SetLayoutKey();
}

void PopupChestKey::Describe(Schema<PopupChestKey>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("listObjKeys", &PopupChestKey::listObjKeys);
    schema.Required("listChest", &PopupChestKey::listChest);
    schema.Required("imgIconReward", &PopupChestKey::imgIconReward);
    schema.Required("btnVideo", &PopupChestKey::btnVideo);
    schema.Required("btnClose", &PopupChestKey::btnClose);
    schema.Required("btnDone", &PopupChestKey::btnDone);
    schema.Operation("OnRewardedVideo", &PopupChestKey::OnRewardedVideo);
}

void PopupChestKey::OnCreate() {
    btnClose->onClick.Add(this, &PopupChestKey::OnClickBtnClose);
    btnVideo->onClick.Add(this, &PopupChestKey::OnClickBtnVideo);
    btnDone->onClick.Add(this, &PopupChestKey::OnClickBtnDone);
    txtClose = btnClose->Object().GetChild(0).Find<Text>();
}

// The base class is told not to hide the main screen, whatever the caller asked. On closing, the
// lobby is brought back from here, so each way out that ends in Show returns to it.
void PopupChestKey::Show(bool isShown, bool /*isHideMain*/) {
    UICanvas::Show(isShown, false);
    if (!isShow) GameManager::Instance->uiController->UiMainLobby->Show(true, true);
}

void PopupChestKey::Init(const RewardEndGame& prize) {
    SoundManager::GetInstance()->PlaySoundReward();
    IsOpenPrize = false;
    NumberWatchVideo = 0;
    reward = prize;
    btnDone->SetActive(false);
    btnVideo->SetActive(false);
    ShowClose("NO THANKS");
    for (const Ref<SceneObject>& key : listObjKeys) key->SetActive(true);
    imgIconReward->texture = PrizeIcon(reward);
    imgIconReward->SizeToTexture();
    // The chests come last, once the popup's own state is reset.
    for (const Ref<ItemChest>& chest : listChest) chest->Init(*this, reward);
}

void PopupChestKey::ShowClose(const char* label) {
    btnClose->SetActive(true);
    if (txtClose) txtClose->text = label;
}

// Lights the first keys of the row, so a balance of 2 lights entries 0 and 1. While keys remain
// the close button reads DONE; at 0 it gives way to the video and done buttons.
void PopupChestKey::SetLayoutKey() {
    const int keys = Profile().GetKey();
    for (int i = 0; i < std::ssize(listObjKeys); ++i) listObjKeys[i]->SetActive(i < keys);
    if (keys > 0) ShowClose("DONE");
    if (keys <= 0) {
        btnVideo->SetActive(true);
        btnDone->SetActive(true);
        btnClose->SetActive(false);
    }
    // After the second video no third is offered. This overrides the block above, so the close
    // button is the one way out, with the label it last had.
    if (NumberWatchVideo > 1) {
        btnDone->SetActive(false);
        btnVideo->SetActive(false);
        btnClose->SetActive(true);
    }
}

void PopupChestKey::OnClickBtnClose() {
    Profile profile;
    // Takes off exactly what is there, so 2 keys left means adding -2 and ending at 0.
    profile.AddKey(-profile.GetKey(), Helper::video_reward_chest_key);
    OnBackPressed();
    SoundManager::GetInstance()->PlaySoundButton();
}

void PopupChestKey::OnClickBtnDone() {
    OnBackPressed();
    SoundManager::GetInstance()->PlaySoundButton();
}

void PopupChestKey::OnClickBtnVideo() { SoundManager::GetInstance()->PlaySoundButton(); }

void PopupChestKey::OnRewardedVideo(int x) {
    if (x <= 0 && !isShow) return;
    Profile().AddKey(kKeysForAVideo, Helper::video_reward_chest_key);
    for (const Ref<SceneObject>& key : listObjKeys) key->SetActive(true);
    // The count does two jobs: at 1 it lets a chest give the prize, and at 2 it makes SetLayoutKey
    // stop offering videos.
    ++NumberWatchVideo;
    btnVideo->SetActive(false);
    btnDone->SetActive(false);
    ShowClose("DONE");
}

}  // namespace fennick
