/*
 * Runs the wardrobe's shop, where cosmetics are tried on, unlocked by cookies or videos, and worn.
 * Rows and tabs set selectedItem and currentContent, and the buttons act on that selection.
 * Unlocks, worn ids and video counts live in BriselDataManager, so a change is stored first and
 * Refresh then redraws the page and the button from it. Trying on goes through OnSkinChanged and
 * stores nothing; closing raises it again with the worn hat.
 */
#include "game/house/wardrobe/ui_shop.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/house/ads/break_ad_controller.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/machines/model_switcher.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_notify.h"
#include "game/house/sound/sound_controller.h"
#include "game/house/wardrobe/content_shop.h"
#include "game/house/wardrobe/item_shop_cosmetic.h"
#include "game/house/wardrobe/tab_shop.h"
#include "game/house/wardrobe/zade_skin_changer.h"
#include "game/house/world/global_events.h"
#include "game/services/ads/morvane_ad_manager.h"

namespace fennick {

CONTENT_TYPE(UiShop);

void UiShop::Describe(Schema<UiShop>& schema) {
    schema.Required("data", &UiShop::data);
    schema.Required("btnClose", &UiShop::btnClose);
    schema.Required("txtBtnCoinPrice", &UiShop::txtBtnCoinPrice);
    schema.Required("txtBtnVideoPrice", &UiShop::txtBtnVideoPrice);
    schema.Required("arrBtns", &UiShop::arrBtns);
    schema.Required("shopCosmetics", &UiShop::shopCosmetics);
    schema.Required("arrContents", &UiShop::arrContents);
    schema.Required("arrTabs", &UiShop::arrTabs);
    schema.Field("OnSkinChanged", &UiShop::OnSkinChanged);
    schema.Field("OnHatPurchased", &UiShop::OnHatPurchased);
    schema.Field("OnClose", &UiShop::OnClose);
}

std::string UiShop::FormatVideoCount(TypeCosmetic type, const InfoItemShop& info) {
    return fmt::format("{}/{}", BriselDataManager::GetVideoCosmeticCount(type, info.idSkin), info.numberVideoUnlock);
}

void UiShop::Initialize() {
    constexpr int kButtons = 4;
    OnSkinChanged.Add(this, &UiShop::ChangeSkin);
    // The types, pages and tabs are matched by index, so arrContents and arrTabs need at least as
    // many entries as shopCosmetics; at throws otherwise.
    for (size_t i = 0; i < shopCosmetics.size(); ++i) {
        const TypeCosmetic type = shopCosmetics[i];
        arrContents.at(i)->Initialize(type, data->GetInfos(type), *this);
        arrTabs.at(i)->Initialize(*arrContents[i], *this);
        // The page must have its rows by now, because the tab looks through them for the worn one.
        // Each call hides the page shown by the call before, so with two tabs the second page is
        // left showing until the first tab is turned on after the loop.
        arrTabs[i]->Toggle(false);
        // Id 0 is unlocked and worn the first time a type is met. Later runs find it unlocked and
        // leave the player's choice alone.
        if (!BriselDataManager::GetUnlockCosmetic(type, 0)) {
            BriselDataManager::SetUnlockCosmetic(type, 0);
            BriselDataManager::SetEquipCosmetic(type, 0);
        }
    }
    arrTabs.at(0)->Toggle(true);
    for (int k = 0; k < kButtons; ++k) arrBtns.at(k)->onClick.Add(this, [this, k] { OnClickBtn(k); });
    btnClose->onClick.Add(this, &UiShop::OnClickClose);
}

// Leaves the selection as it was when no row has the worn id.
void UiShop::SelectEquipped(const ContentShop& content) {
    const int equipped = BriselDataManager::GetEquipCosmetic(content.Type());
    for (const Ref<ItemShopCosmetic>& item : content.Items()) {
        if (item->GetInfoItemShop().idSkin != equipped) continue;
        selectedItem = item;
        return;
    }
}

void UiShop::Toggle(bool isOn) {
    EnergySystem::Instance->isDeaccelerate = !isOn;
    if (isOn) {
        // Opening starts at the first page with its worn cosmetic selected, whatever was chosen on
        // the last visit.
        SelectEquipped(*arrContents.at(0));
        arrTabs.at(0)->Toggle(true);
    }
    SetActive(isOn);
}

void UiShop::Refresh() {
    if (currentContent) currentContent->Refresh();
    RefreshButton();
}

void UiShop::RefreshButton() {
    // The order must match arrBtns and the cases in OnClickBtn.
    enum { kEquip, kUnequip, kBuy, kWatch };
    // Every button is hidden first, so at most one shows, and none without a selection.
    for (const Ref<Button>& button : arrBtns) button->SetActive(false);
    if (!selectedItem) return;
    const TypeCosmetic type = selectedItem->Type();
    const InfoItemShop& info = selectedItem->GetInfoItemShop();
    if (BriselDataManager::GetUnlockCosmetic(type, info.idSkin)) {
        // With id 3 selected and unlocked, the unequip button shows if 3 is worn, and the equip
        // button if another id is.
        arrBtns[BriselDataManager::GetEquipCosmetic(type) == info.idSkin ? kUnequip : kEquip]->SetActive(true);
    } else if (info.typeUnlock == TypeUnlock::VIDEO) {
        arrBtns[kWatch]->SetActive(true);
        txtBtnVideoPrice->text = FormatVideoCount(type, info);
    } else {
        arrBtns[kBuy]->SetActive(true);
        txtBtnCoinPrice->text = std::to_string(info.numberCoinUnlock);
    }
}

// Serves both ways of unlocking. The new cosmetic is worn at once, replacing the stored one of its
// type.
void UiShop::UnlockSelected() {
    const TypeCosmetic type = selectedItem->Type();
    const int id = selectedItem->GetInfoItemShop().idSkin;
    BriselDataManager::SetUnlockCosmetic(type, id);
    BriselDataManager::SetEquipCosmetic(type, id);
    if (type == TypeCosmetic::Hat) OnHatPurchased.Raise();
}

// Needs a selection, which RefreshButton ensures by hiding the buttons when there is none.
void UiShop::OnClickBtn(int index) {
    SoundController::Instance->PlaySoundButton();
    const TypeCosmetic type = selectedItem->Type();
    const InfoItemShop& info = selectedItem->GetInfoItemShop();
    switch (index) {
        case 0: BriselDataManager::SetEquipCosmetic(type, info.idSkin); break;
        case 1:
            BriselDataManager::SetEquipCosmetic(type, 0);
            // Taking a cosmetic off means wearing id 0, and the selection moves to the page's
            // first row. The catalogue should therefore list id 0 first.
            selectedItem = currentContent->Items().front();
            break;
        case 2:
            // An exact sum is enough: 100 cookies buy a price of 100, while 99 bring the notice
            // and change nothing.
            if (BriselDataManager::GetCookie() < info.numberCoinUnlock) {
                UiBrain::Instance->uiNotify->Notify("NOT ENOUGH MONEY!");
                break;
            }
            UiBrain::Instance->uiCurrency->AddCookieWithoutAnim(-info.numberCoinUnlock);
            UnlockSelected();
            break;
        case 3:
            // The video is counted in the callback, so the Refresh below still shows the count
            // stored so far.
            MorvaneAdManager::ShowAdsReward({this, [this] { OnVideoReward(); }}, fmt::format("vr_buy_{}", type));
            break;
        default: break;
    }
    Refresh();
}

void UiShop::OnVideoReward() {
    const TypeCosmetic type = selectedItem->Type();
    const InfoItemShop& info = selectedItem->GetInfoItemShop();
    const int watched = BriselDataManager::GetVideoCosmeticCount(type, info.idSkin) + 1;
    // Stored before the check, so a partly paid cosmetic keeps its videos. With 3 needed and 1
    // stored, this reward makes it "2/3", and the next one unlocks it.
    BriselDataManager::SetVideoCosmeticCount(type, info.idSkin, watched);
    if (watched >= info.numberVideoUnlock) UnlockSelected();
    Refresh();
}

// Listens to OnSkinChanged. The pet's model is changed for hats alone, while the global event goes
// out for any type.
void UiShop::ChangeSkin(TypeCosmetic type, int id) {
    if (type == TypeCosmetic::Hat) RudozoVidur::Instance->player->modelSwitcher->SkinChanger()->ChangeSkin(type, id);
    RudozoVidur::Instance->globalEvents->onSkinChanged.Raise(type, id);
}

// A cosmetic that was only tried on goes back to the one that is worn.
void UiShop::OnClickClose() {
    SoundController::Instance->PlaySoundButton();
    BreakAdController::Instance->ShowInterAdPopup();
    Toggle(false);
    // Ends the busy state that EnterWardrobe began.
    RudozoVidur::Instance->player->isBusyInteracting = false;
    OnSkinChanged.Raise(TypeCosmetic::Hat, BriselDataManager::GetEquipCosmetic(TypeCosmetic::Hat));
    OnClose.Raise();
    // The wardrobe adds its exit listener on each visit. Without this, a second visit would run
    // that exit twice.
    OnClose.RemoveAllListeners();
}

}  // namespace fennick
