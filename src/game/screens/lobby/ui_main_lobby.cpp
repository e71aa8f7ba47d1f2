/*
 * Runs the lobby screen: it shows the level and the player's name, reveals buttons as the level
 * rises, and passes taps on to the game manager and its UI controller. Init does the refreshing
 * and runs on the first frame and at each showing, so changes made elsewhere appear when the lobby
 * returns. Gift boxes are also settled here, as an unlocked item or as gold.
 */
#include "game/screens/lobby/ui_main_lobby.h"

#include <utility>

#include "base/random.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/data/shop/data_rewards.h"
#include "game/data/shop/data_shop_skin.h"
#include "game/data/shop/type_equipment.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/lobby/name_util.h"
#include "game/screens/rewards/popup_reward_end_game.h"
#include "game/screens/shops/shop_character.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/sound/sound_manager.h"

namespace fennick {
namespace {

constexpr int kFirstLevelWithName = 4;
constexpr int kFirstLevelWithGift = 2;
constexpr int kFirstLevelWithSpin = 3;
constexpr int kFirstLevelWithShops = 3;
constexpr int kHackGold = 100000;
// The share of later gift boxes that hold an item, in hundredths, and the gold of one that holds none.
constexpr int kItemChance = 20;
constexpr int kLeastGiftGold = 200, kMostGiftGold = 999;

// One of the items that the player has not unlocked and that the lucky wheel does not give, or -1 when there is none.
int PickLocked(const std::vector<DataShop>& items, TypeEquipment type) {
    std::vector<int> ids;
    for (const DataShop& item : items) {
        // The two tests leave out what the player already owns and what the wheel can give, so a
        // gift neither repeats an item nor takes one of the wheel's prizes.
        if (!PlayerDataManager::Instance->GetUnlockSkin(type, item.idSkin) &&
            !item.typeUnlock.Has(TypeUnlockSkin::SPIN))
            ids.push_back(item.idSkin);
    }
    // The test for an empty list also keeps Random::Index from being asked to choose among
    // nothing.
    return ids.empty() ? -1 : ids[Random::Index(ids.size())];
}

}  // namespace

CONTENT_TYPE(UiMainLobby);

void UiMainLobby::Describe(Schema<UiMainLobby>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("btnHide", &UiMainLobby::btnHide);
    schema.Required("btnSetting", &UiMainLobby::btnSetting);
    schema.Required("btnShop", &UiMainLobby::btnShop);
    schema.Required("txtCurrentLevel", &UiMainLobby::txtCurrentLevel);
    schema.Required("txtName", &UiMainLobby::txtName);
    schema.Required("btnEditName", &UiMainLobby::btnEditName);
    schema.Field("btnGift", &UiMainLobby::btnGift);
    schema.Field("btnLuckySpin", &UiMainLobby::btnLuckySpin);
    schema.Operation("OnClickBtnImposter", &UiMainLobby::OnClickBtnImposter);
    schema.Operation("ShowAniHide", &UiMainLobby::ShowAniHide);
    schema.Operation("Hack", &UiMainLobby::Hack);
    schema.Operation("OnRewardGift", &UiMainLobby::OnRewardGift);
    schema.Operation("OnClickShopSkin", &UiMainLobby::OnClickShopSkin);
}

void UiMainLobby::OnFirstFrame() {
    btnHide->onClick.Add(this, &UiMainLobby::OnClickBtnPlay);
    btnSetting->onClick.Add(this, &UiMainLobby::OnClickBtnSetting);
    btnShop->onClick.Add(this, &UiMainLobby::OnClickBtnShop);
    btnEditName->onClick.Add(this, &UiMainLobby::OnClickBtnEditName);
    // The gift and spin buttons are optional in the content, so each use of them checks for null
    // first.
    if (btnGift) btnGift->onClick.Add(this, &UiMainLobby::OnClickBtnGift);
    if (btnLuckySpin) btnLuckySpin->onClick.Add(this, &UiMainLobby::OnClickBtnSpin);
    txtName->onEditingEnded.Add(this, &UiMainLobby::OnSubmitName);
    // Fills the screen even if nothing has called Show yet.
    Init();
}

void UiMainLobby::Show(bool isShown, bool /*isHideMain*/) {
    UICanvas::Show(isShown, false);
    if (isShow) Init();
}

void UiMainLobby::Init() {
    // One number drives all the unlocks: level 2 brings the gift, level 3 the spin and the shop,
    // and level 4 the name field.
    const int displayLevel = PlayerDataManager::Instance->GetDataLevel()->displayLevel;
    txtCurrentLevel->text = fmt::format("LEVEL {0}", displayLevel);
    txtName->SetText(NameUtil::GetPlayerName());
    txtName->SetActive(displayLevel >= kFirstLevelWithName);
    if (btnGift) btnGift->SetActive(displayLevel >= kFirstLevelWithGift);
    if (btnLuckySpin) btnLuckySpin->SetActive(displayLevel >= kFirstLevelWithSpin);
    btnShop->SetActive(displayLevel >= kFirstLevelWithShops);
}

void UiMainLobby::OnClickBtnPlay() {
    // StartCurrentLevel is reached from this button only when a level manager exists.
    // OnClickBtnImposter can also be called from the content, and makes no such check.
    if (GameManager::Instance->GetCurrentLevelManager()) OnClickBtnImposter();
}

void UiMainLobby::OnClickBtnImposter() {
    GameManager::Instance->StartCurrentLevel();
    ShowAniHide();
}

void UiMainLobby::ShowAniHide() {
    Show(false);
    SoundManager::GetInstance()->PlaySoundButton();
}

// The content opens the settings.
void UiMainLobby::OnClickBtnSetting() { SoundManager::GetInstance()->PlaySoundButton(); }

void UiMainLobby::OnClickBtnGift() {
    SoundManager::GetInstance()->PlaySoundButton();
    GameManager::Instance->uiController->OpenUIDailyReward();
}

void UiMainLobby::OnClickBtnSpin() {
    SoundManager::GetInstance()->PlaySoundButton();
    GameManager::Instance->uiController->OpenLuckyWheel();
}

void UiMainLobby::OnClickBtnShop() {
    GameManager::Instance->uiController->OpenUISkillShop();
    SoundManager::GetInstance()->PlaySoundButton();
}

void UiMainLobby::OnClickShopSkin() {
    GameManager::Instance->uiController->OpenShopCharacter();
    SoundManager::GetInstance()->PlaySoundButton();
}

void UiMainLobby::OnClickBtnEditName() {
    txtName->BeginEditing();
    SoundManager::GetInstance()->PlaySoundButton();
}

// The text is passed on as typed, even when it is empty.
void UiMainLobby::OnSubmitName() { NameUtil::SetPlayerName(txtName->GetText()); }

void UiMainLobby::Hack() { GameManager::Instance->profile->AddGold(kHackGold, ""); }

void UiMainLobby::OnRewardGift(int /*unused*/) {
    // Hidden only until the next Init, which shows it again from level 2 on.
    if (btnGift) btnGift->SetActive(false);
    UiController& ui = *GameManager::Instance->uiController;
    const DataShopSkin& shop = *ui.ShopCharater->dataShopSkin;
    // Both picks are made before the draw, because a box can hold an item only if something is
    // still locked.
    const int skin = PickLocked(shop.listDataShopSkins, TypeEquipment::SKIN);
    const int hat = PickLocked(shop.listDataShopHats, TypeEquipment::HAT);
    // The exchange reads the flag and clears it in one step, so the first box always counts as a
    // winner and uses up the flag, even if nothing is left to unlock. Later boxes draw 0 to 99 and
    // win from 80 up, which is 20 numbers in 100. The flag is a plain member, so a new instance of
    // the screen starts with it set.
    const bool givesItem = std::exchange(isFistOpen, false) || Random::Range(0, 100) >= 100 - kItemChance;
    if (givesItem && (skin >= 0 || hat >= 0)) {
        RewardEndGame reward;
        // A skin goes before a hat, so hats come only once PickLocked finds no skin. The same test
        // picks the Id below, and the two must agree.
        reward.Type = skin >= 0 ? TypeEquipment::SKIN : TypeEquipment::HAT;
        reward.Id = skin >= 0 ? skin : hat;
        ui.OpenPopupReward(reward, TypeDialogReward::LUCKY_WHEEL);
        PlayerDataManager::Instance->SetUnlockSkin(reward.Type, reward.Id);
        // Without this return, the player would get gold on top of the item.
        return;
    }
    // The upper bound is excluded, so the 1 is added to let the largest amount come up. A winning
    // box with no item left to give also ends here.
    GameManager::Instance->profile->AddGold(Random::Range(kLeastGiftGold, kMostGiftGold + 1), "gift_box");
    SoundManager::GetInstance()->PlaySoundReward();
}

}  // namespace fennick
