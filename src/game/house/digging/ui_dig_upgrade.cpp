/*
 * Runs the dig shop's window over the bag, the battery and the upgrades held by DiggingCore.
 * Initialize reads all three afresh and writes the texts and rows; it runs on opening and again
 * after a sale, a recharge or a purchase, so the window keeps no figures of its own. DiggingCore's
 * instance must exist before the window opens.
 */
#include "game/house/digging/ui_dig_upgrade.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/house/digging/digger_battery.h"
#include "game/house/digging/digger_inventory.h"
#include "game/house/digging/digger_upgrade.h"
#include "game/house/digging/digging_core.h"
#include "game/house/digging/item_dig_upgrade.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_notify.h"
#include "game/house/sound/sound_controller.h"

namespace fennick {

CONTENT_TYPE(UiDigUpgrade);

void UiDigUpgrade::Describe(Schema<UiDigUpgrade>& schema) {
    schema.Required("txtNumberOfOres", &UiDigUpgrade::txtNumberOfOres);
    schema.Required("txtAmountCoinIfSell", &UiDigUpgrade::txtAmountCoinIfSell);
    schema.Required("txtPriceToFullRecharge", &UiDigUpgrade::txtPriceToFullRecharge);
    schema.Required("btnClose", &UiDigUpgrade::btnClose);
    schema.Required("btnSell", &UiDigUpgrade::btnSell);
    schema.Required("btnRecharge", &UiDigUpgrade::btnRecharge);
    schema.Required("arrItems", &UiDigUpgrade::arrItems);
    schema.Operation("Toggle", &UiDigUpgrade::Toggle);
    schema.Operation("Refresh", &UiDigUpgrade::Refresh);
}

void UiDigUpgrade::OnFirstFrame() {
    btnSell->onClick.Add(this, &UiDigUpgrade::OnClickSell);
    btnRecharge->onClick.Add(this, &UiDigUpgrade::OnClickRecharge);
    btnClose->onClick.Add(this, &UiDigUpgrade::OnClickClose);
    // A purchase in one row redraws the whole window, not just that row.
    for (const Ref<ItemDigUpgrade>& item : arrItems) item->OnPurchased.Add(this, &UiDigUpgrade::Refresh);
}

// Can be called any number of times, since it only overwrites what is shown.
void UiDigUpgrade::Initialize() {
    const DiggingCore& core = *DiggingCore::Instance;
    txtAmountCoinIfSell->text = fmt::format("+ {}", core.Inventory()->GetValueOfCurrentItem());
    txtNumberOfOres->text = fmt::format("{}", core.Inventory()->GetItemQuantity());
    txtPriceToFullRecharge->text = fmt::format("{}", core.Battery()->GetPriceToFullRecharge());
    const auto& offered = core.Upgrader()->availableUpgrades();
    // Rows and offers are paired by index. With 5 rows and 3 offers, rows 0 to 2 are filled and
    // rows 3 and 4 hidden; offers beyond the last row are not shown.
    for (size_t i = 0; i < arrItems.size(); ++i) {
        const bool isShown = i < offered.size();
        arrItems[i]->SetActive(isShown);
        if (isShown) arrItems[i]->Display(offered[i], core.Upgrader()->GetInfoDigUpgrade(offered[i]));
    }
}

// Opening fills in the figures before the window becomes active, so that no old ones appear.
// Closing frees the player from the busy state, and skips that step if the root is not there.
void UiDigUpgrade::Toggle(bool isOn) {
    if (isOn) {
        Initialize();
    } else if (RudozoVidur::Instance) {
        RudozoVidur::Instance->player->ToggleBusyInteracting(false);
    }
    SetActive(isOn);
}

void UiDigUpgrade::OnClickSell() {
    SoundController::Instance->PlaySoundButton();
    const Ref<DiggerInventory> bag = DiggingCore::Instance->Inventory();
    // An empty bag is turned away here, so Sell runs only with something to sell.
    if (bag->IsEmpty()) return UiBrain::Instance->uiNotify->Notify("NOTHING TO SELL!!");
    bag->Sell();
    // The sale changes both the ore count and the value on offer, so both are read again.
    Initialize();
}

void UiDigUpgrade::OnClickRecharge() {
    SoundController::Instance->PlaySoundButton();
    DiggingCore::Instance->Battery()->FullRecharge();
    // The price of the next recharge is shown at once.
    Initialize();
}

void UiDigUpgrade::OnClickClose() {
    SoundController::Instance->PlaySoundButton();
    // Canvas control is given back here and not in Toggle, so code that closes the window through
    // Toggle(false) has to see to it separately.
    RudozoVidur::Instance->ToggleCanvasControl(true);
    Toggle(false);
}

}  // namespace fennick
