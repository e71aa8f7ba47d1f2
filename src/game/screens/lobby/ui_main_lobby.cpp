#include "game/screens/lobby/ui_main_lobby.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/lobby/name_util.h"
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
    schema.Operation("OnClickShopSkin", &UiMainLobby::OnClickShopSkin);
}

void UiMainLobby::OnFirstFrame() {
    btnHide->onClick.Add(this, &UiMainLobby::OnClickBtnPlay);
    btnSetting->onClick.Add(this, &UiMainLobby::OnClickBtnSetting);
    btnShop->onClick.Add(this, &UiMainLobby::OnClickBtnShop);
    btnEditName->onClick.Add(this, &UiMainLobby::OnClickBtnEditName);
    if (btnGift) btnGift->onClick.Add(this, &UiMainLobby::OnClickBtnGift);
    if (btnLuckySpin) btnLuckySpin->onClick.Add(this, &UiMainLobby::OnClickBtnSpin);
    txtName->onEditingEnded.Add(this, &UiMainLobby::OnSubmitName);
    Init();
}

void UiMainLobby::Show(bool isShown, bool /*isHideMain*/) {
    UICanvas::Show(isShown, false);
    if (isShow) Init();
}

void UiMainLobby::Init() {
    const int displayLevel = PlayerDataManager::Instance->GetDataLevel()->displayLevel;
    txtCurrentLevel->text = fmt::format("LEVEL {0}", displayLevel);
    txtName->SetText(NameUtil::GetPlayerName());
    txtName->SetActive(displayLevel >= kFirstLevelWithName);
    if (btnGift) btnGift->SetActive(displayLevel >= kFirstLevelWithGift);
    if (btnLuckySpin) btnLuckySpin->SetActive(displayLevel >= kFirstLevelWithSpin);
    btnShop->SetActive(displayLevel >= kFirstLevelWithShops);
}

void UiMainLobby::OnClickBtnPlay() {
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

void UiMainLobby::OnSubmitName() { NameUtil::SetPlayerName(txtName->GetText()); }

void UiMainLobby::Hack() { GameManager::Instance->profile->AddGold(kHackGold, ""); }

}  // namespace fennick
