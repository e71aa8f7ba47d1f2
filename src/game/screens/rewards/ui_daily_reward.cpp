/*
 * Shows the row of daily rewards and pays out today's. UIDailyReward::Init reads the stored day
 * and whether it has been claimed, gives each card its state and sets the buttons. A claim pays
 * gold or unlocks a skin, then UpdateStateReward records it, marks the card and swaps the claim
 * buttons for the way back. The claim handlers rely on currentDayIndex and on the data that Init
 * put into the cards, so Init has to come first.
 */
#include "game/screens/rewards/ui_daily_reward.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/shop/data_texture.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/lobby/ui_main_lobby.h"
#include "game/screens/rewards/popup_reward_end_game.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/records/profile.h"
#include "game/shell/sound/sound_manager.h"

namespace fennick {
namespace {

// The states a card can be in, passed from UIDailyReward to InitState.
constexpr int kClaimed = 1;
constexpr int kToday = 2;
constexpr int kToCome = 3;

}  // namespace

CONTENT_TYPE(UIDailyRewardItem);
CONTENT_TYPE(UIDailyReward);

void UIDailyRewardItem::Describe(Schema<UIDailyRewardItem>& schema) {
    schema.Required("textDay", &UIDailyRewardItem::textDay);
    schema.Required("textCoin", &UIDailyRewardItem::textCoin);
    schema.Required("imageBackground", &UIDailyRewardItem::imageBackground);
    schema.Required("Icon", &UIDailyRewardItem::Icon);
    schema.Required("coatingObject", &UIDailyRewardItem::coatingObject);
    schema.Required("glowObject", &UIDailyRewardItem::glowObject);
    schema.Required("spriteBackgrounds", &UIDailyRewardItem::spriteBackgrounds);
    schema.AfterLoad([](const UIDailyRewardItem& item) {
        // InitState reads entries 0 and 1 without a check, so a wrong count is refused at load.
        if (item.spriteBackgrounds.size() != 2) throw Error("a day needs today's background and the normal one");
    });
}

void UIDailyRewardItem::Init(int day, int state) {
    // Days count from 1 and the list from 0. A day beyond the list makes at() throw.
    data = Tarvik::PlayerDataManager::Instance->DailyRewardContent->ListDataRewrds.at(day - 1);
    textDay->text = fmt::format("DAY {0}", day);
    textCoin->SetActive(false);
    const DataTexture& icons = *PlayerDataManager::Instance->dataTexture;
    if (data.Type == TypeGift::SKIN) {
        Icon->texture = icons.GetIconSkin(data.IdType);
    } else {
        Icon->texture = icons.IconCoinLuckyWheel;
        textCoin->SetActive(true);
        textCoin->text = fmt::format("{0}", data.NumberCoinReplace);
        // Set for coin days only, so GetCoinValue has a meaning just for those.
        coinValue = data.NumberCoinReplace;
    }
    InitState(state);
}

// Clears the marks of any earlier state first, so it can run again on the same card: a claim turns
// today's glow off and the cover on. A day to come matches neither branch and stays plain.
void UIDailyRewardItem::InitState(int state) {
    coatingObject->SetActive(false);
    glowObject->SetActive(false);
    SetToNormalBackground();
    if (state == kToday) {
        imageBackground->texture = spriteBackgrounds[0];
        glowObject->SetActive(true);
    } else if (state == kClaimed) {
        coatingObject->SetActive(true);
    }
}

void UIDailyRewardItem::SetToNormalBackground() { imageBackground->texture = spriteBackgrounds[1]; }

void UIDailyReward::Describe(Schema<UIDailyReward>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("listDailyRewardItems", &UIDailyReward::listDailyRewardItems);
    schema.Required("buttonFree", &UIDailyReward::buttonFree);
    schema.Required("buttonX2", &UIDailyReward::buttonX2);
    schema.Required("buttonBack", &UIDailyReward::buttonBack);
    schema.Operation("OnRewardX2", &UIDailyReward::OnRewardX2);
}

void UIDailyReward::OnCreate() {
    buttonFree->onClick.Add(this, &UIDailyReward::OnClickFree);
    buttonX2->onClick.Add(this, &UIDailyReward::OnClickX2);
    buttonBack->onClick.Add(this, &UIDailyReward::OnBackPressed);
}

void UIDailyReward::Init() {
    const bool received = Tarvik::PlayerDataManager::IsReceivedDailyReward();
    buttonFree->SetActive(!received);
    buttonX2->SetActive(!received);
    buttonBack->SetActive(received);

    currentDailyRewardData = Tarvik::PlayerDataManager::GetDailyRewardData();
    // Once today is claimed, the stored index is taken to stand on the next day. Stored 4 and
    // unclaimed means card 4 is today's; stored 5 and claimed gives card 4 again, now shown as
    // claimed.
    currentDayIndex = currentDailyRewardData.DayIndex - (received ? 1 : 0);
    for (int day = 1; day <= std::ssize(listDailyRewardItems); ++day) {
        UIDailyRewardItem& item = *listDailyRewardItems[day - 1];
        if (day < currentDayIndex) {
            item.Init(day, kClaimed);
        } else if (day == currentDayIndex) {
            item.Init(day, received ? kClaimed : kToday);
            // Narrows the setting made above: a skin cannot be doubled, so the double button stays
            // for gold alone. The card's data is there to read only after its Init.
            buttonX2->SetActive(!received && item.GetData().Type == TypeGift::GOLD);
        } else {
            item.Init(day, kToCome);
        }
    }
}

// A day outside the row makes at() throw instead of reading a wrong card.
UIDailyRewardItem& UIDailyReward::Today() const { return *listDailyRewardItems.at(currentDayIndex - 1); }

void UIDailyReward::OnClickFree() {
    SoundManager::GetInstance()->PlaySoundReward();
    const UIDailyRewardItem& today = Today();
    const DataRewardLuckyWheel& data = today.GetData();
    if (data.Type == TypeGift::GOLD) {
        Profile().AddGold(today.GetCoinValue(), "Daily_reward");
    } else if (data.Type == TypeGift::SKIN) {
        RewardEndGame reward;
        reward.Type = TypeEquipment::SKIN;
        reward.Id = data.IdType;
        // Opened before the unlock, because the popup's Init shows the coin for an item that is
        // already owned.
        GameManager::Instance->uiController->OpenPopupReward(reward, TypeDialogReward::LUCKY_WHEEL);
        PlayerDataManager::Instance->SetUnlockSkin(TypeEquipment::SKIN, data.IdType);
        PlayerDataManager::Instance->SetIdEquipSkin(TypeEquipment::SKIN, data.IdType);
    }
    UpdateStateReward();
}

void UIDailyReward::OnRewardX2(int /*x*/) {
    SoundManager::GetInstance()->PlaySoundReward();
    Profile profile;
    // Twice the day's gold and a fixed bonus, booked under separate reasons: a day worth 100
    // brings 200 and 10, so 210.
    profile.AddGold(2 * Today().GetCoinValue(), "Daily_reward_x2");
    profile.AddGold(10, "daily_reward_video_bonus");
    UpdateStateReward();
}

// The shared end of both claims. currentDayIndex is not read again after the claim is stored, so
// Today() is still the card just claimed.
void UIDailyReward::UpdateStateReward() {
    Tarvik::PlayerDataManager::SetReceiveDailyReward();
    Today().InitState(kClaimed);
    CheckShowButton(false);
}

void UIDailyReward::CheckShowButton(bool state) {
    buttonFree->SetActive(state);
    buttonX2->SetActive(state);
    // The way back is the opposite of the claim buttons, so it appears once the day is claimed.
    buttonBack->SetActive(!state);
}

void UIDailyReward::OnBackPressed() {
    UICanvas::OnBackPressed();
    SoundManager::GetInstance()->PlaySoundButton();
    // The lobby is shown again from here, as closing the canvas is left to the base class.
    GameManager::Instance->uiController->UiMainLobby->Show(true, true);
}

}  // namespace fennick
