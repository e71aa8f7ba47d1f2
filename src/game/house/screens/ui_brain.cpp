/*
 * Holds the references to the house's screens and does the small jobs that several features share.
 * Initialize publishes the hub and then readies the wardrobe, so it has to run before code that
 * goes through `Instance`. One context button is lent to whoever asks first, prank offers are
 * spaced by a timer that OnFrame advances, and the loading calls go on to the loading screen.
 */
#include "game/house/screens/ui_brain.h"

#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/house/digging/ui_dig_upgrade.h"
#include "game/house/digging/ui_info_digger.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/keepsakes/ui_acquire_memento.h"
#include "game/house/mode/ui_loading_with_anim.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/persistence/brisel_helper.h"
#include "game/house/root/ui_start_menu.h"
#include "game/house/screens/popup_daily_free_hint.h"
#include "game/house/screens/popup_stacker.h"
#include "game/house/screens/ui_complete_task.h"
#include "game/house/screens/ui_faint.h"
#include "game/house/screens/ui_notify.h"
#include "game/house/screens/ui_prank_booster.h"
#include "game/house/screens/ui_setting.h"
#include "game/house/sound/sound_controller.h"
#include "game/house/sound/ui_visual_effector.h"
#include "game/house/stall/ui_food_shop.h"
#include "game/house/wardrobe/ui_shop.h"
#include "game/household/interaction/interact_manager.h"

namespace fennick {

namespace {

bool AreHandsEmpty() {
    const InteractManager& paws = *InteractManager::Instance;
    return paws.rightHand.IsEmpty() && paws.interactHand.IsEmpty();
}

}  // namespace

CONTENT_TYPE(UiBrain);

void UiBrain::Describe(Schema<UiBrain>& schema) {
    schema.Required("buttonInteract", &UiBrain::buttonInteract);
    schema.Required("txtButtonInteract", &UiBrain::txtButtonInteract);
    schema.Required("uiCurrency", &UiBrain::uiCurrency);
    schema.Required("uiFaint", &UiBrain::uiFaint);
    schema.Required("uiNotify", &UiBrain::uiNotify);
    schema.Required("uiTUt", &UiBrain::uiTUt);
    schema.Required("uiPrankBooster", &UiBrain::uiPrankBooster);
    schema.Required("popupWellDone", &UiBrain::popupWellDone);
    schema.Required("uiCompleteTask", &UiBrain::uiCompleteTask);
    schema.Required("uiVisualEffector", &UiBrain::uiVisualEffector);
    schema.Required("uiSetting", &UiBrain::uiSetting);
    schema.Required("uiStartMenu", &UiBrain::uiStartMenu);
    schema.Required("popupDailyFreeHint", &UiBrain::popupDailyFreeHint);
    schema.Required("popupStacker", &UiBrain::popupStacker);
    schema.Field("UiWardrobe", &UiBrain::UiWardrobe);
    schema.Field("uiFoodShop", &UiBrain::uiFoodShop);
    schema.Required("uiAcquireMemento", &UiBrain::uiAcquireMemento);
    schema.Field("uiDigUpgrade", &UiBrain::uiDigUpgrade);
    schema.Field("uiInfoDigger", &UiBrain::uiInfoDigger);
    schema.Field("inputShowPrank", &UiBrain::inputShowPrank);
    schema.Operation("ShowPrankBooster", &UiBrain::ShowPrankBooster);
    schema.Operation("PopupWellDone", &UiBrain::PopupWellDone);
}

// Sets `Instance` before the wardrobe starts, so code that the wardrobe runs can already reach the
// hub. Without a wardrobe the rest is skipped, and no saved hat is announced.
void UiBrain::Initialize() {
    Instance = this;
    if (!UiWardrobe) return;
    UiWardrobe->Initialize();
    // The pet puts on its saved hat, and whoever follows the pet's looks hears of it.
    UiWardrobe->OnSkinChanged.Raise(TypeCosmetic::Hat, BriselDataManager::GetEquipCosmetic(TypeCosmetic::Hat));
}

void UiBrain::OnFrame() { showPrankTimer += Time::GetDelta(); }

void UiBrain::ToggleButtonInteract(bool isOn, const std::string& txtDisplay, Callback onClick, bool isRequireToDrop) {
    // Asking for the state that the button is already in changes nothing: a second borrower gets
    // neither its text nor its callback in until the button has been hidden.
    if (buttonInteract->Object().IsActiveSelf() == isOn) return;
    buttonInteract->onClick.RemoveAllListeners();
    if (isOn) {
        txtButtonInteract->text = txtDisplay;
        buttonInteract->onClick.Add(this, [this, onClick = std::move(onClick), isRequireToDrop] {
            SoundController::Instance->PlaySoundButton();
            // A refused click returns before the listeners go, so the same button still works once
            // both hands are free.
            if (isRequireToDrop && !AreHandsEmpty()) return uiNotify->Notify("Empty your hand first!!");
            onClick();
            buttonInteract->onClick.RemoveAllListeners();
        });
    }
    buttonInteract->SetActive(isOn);
}

void UiBrain::ShowPrankBooster() {
    // The timer starts at 0 on the first frame, so the first offer waits too. With the default of
    // 300, a call at 299 seconds does nothing, and one at 300 opens the offer and starts the count
    // again.
    if (showPrankTimer < inputShowPrank) return;
    showPrankTimer = 0;
    uiPrankBooster->Toggle(true);
}

void UiBrain::PopupWellDone(float closeTime) {
    popupWellDone->SetActive(true);
    // Drops the hide that an earlier call has pending. Called with 3 and again 2 seconds later
    // with 3, the message goes at 5; the old timer would have cut it off at 3.
    wellDoneHide.Stop();
    wellDoneHide = BriselHelper::CoroutineDelayedCall(*this, closeTime, [this] { popupWellDone->SetActive(false); });
}

void UiBrain::LoadingAppear(Callback onAnimFinished) { UiLoadingWithAnim::Instance->Appear(std::move(onAnimFinished)); }

void UiBrain::LoadingDisappear(Callback onAnimFinished) {
    UiLoadingWithAnim::Instance->Disappear(std::move(onAnimFinished));
}

void UiBrain::LoadingDisappear() { UiLoadingWithAnim::Instance->Disappear(); }

}  // namespace fennick
