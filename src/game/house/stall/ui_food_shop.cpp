/*
 * Runs the stall's panel: it stocks the rows, counts down to the next stock and sells the selected
 * food. ZadeFoodShop sets itself as currentFoodShop and calls Toggle, which picks the first row
 * and either redraws or restocks. While frames run, OnFrame updates the countdown and restocks
 * when the time is up. The time of the last stock lives in BriselDataManager, whereas the foods
 * and the selection live in the rows and currentItem. Purchase takes the cookies, and the stall
 * then puts the food into the world.
 */
#include "game/house/stall/ui_food_shop.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/house/ads/break_ad_controller.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/persistence/brisel_helper.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_notify.h"
#include "game/house/sound/sound_controller.h"
#include "game/house/stall/d_food_stall.h"
#include "game/house/stall/item_food_shop.h"
#include "game/house/stall/zade_food_shop.h"

namespace fennick {

CONTENT_TYPE(UiFoodShop);

void UiFoodShop::Describe(Schema<UiFoodShop>& schema) {
    schema.Required("data", &UiFoodShop::data);
    schema.Required("btnClose", &UiFoodShop::btnClose);
    schema.Required("btnPurchase", &UiFoodShop::btnPurchase);
    schema.Required("arrItems", &UiFoodShop::arrItems);
    schema.Required("txtRefresh", &UiFoodShop::txtRefresh);
    schema.Field("refreshTime", &UiFoodShop::refreshTime);
    schema.Operation("Toggle", &UiFoodShop::Toggle);
}

void UiFoodShop::OnFirstFrame() {
    for (const Ref<ItemFoodShop>& item : arrItems) {
        // The handler captures its own copy of the Ref, so it does not depend on the loop's
        // reference.
        item->btnChoose->onClick.Add(this, [this, item] { Choose(item); });
    }
    btnPurchase->onClick.Add(this, &UiFoodShop::Purchase);
    btnClose->onClick.Add(this, &UiFoodShop::Close);
}

void UiFoodShop::Toggle(bool isOn) {
    // The rows are filled before the panel is shown, so it never opens on the previous selection.
    if (isOn) Initilize();
    SetActive(isOn);
}

void UiFoodShop::Initilize() {
    // Each opening selects the first row again, so arrItems must not be empty. Restock and Refresh
    // both read currentItem, which is why it is set first.
    currentItem = arrItems.front();
    if (!IsRestockDue() && currentItem->IsValid()) return Refresh();
    // The rows and their sold marks are kept in memory only, so the first opening in each visit restocks.
    Restock();
}

bool UiFoodShop::IsRestockDue() const {
    // The fraction of refreshTime is dropped for this check: 90.7 counts as 90 seconds.
    return BriselHelper::CheckConditionSeconds(BriselDataManager::GetTimeRefreshFoodShop(kStallIndex),
                                               std::trunc(refreshTime));
}

void UiFoodShop::Restock() {
    // Storing the time starts the next period. Without it, CheckRefresh would find the old stock
    // still due and deal new foods on the next frame.
    BriselDataManager::SetTimeRefreshFoodShop(kStallIndex, Time::GetNow().ToString());
    // Asks for one food per row, so stock[i] exists for each row below. A pool smaller than the
    // number of rows raises an error.
    const std::vector<InfoFood> stock = data->GetFoodPool(static_cast<int>(arrItems.size()));
    for (size_t i = 0; i < arrItems.size(); ++i) {
        arrItems[i]->SetIsPurchased(false);
        // A restock during a visit keeps the selected position, though the food in it may change.
        arrItems[i]->Display(stock[i], arrItems[i] == currentItem.Get());
    }
    // The selected row was sold in the old stock perhaps, and is for sale again in the new one.
    RefreshPurchaseButton();
}

void UiFoodShop::Refresh() {
    // The analyser cannot see that a Ref that is alive never holds null.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    for (const Ref<ItemFoodShop>& item : arrItems) item->Display(item == currentItem.Get());
    RefreshPurchaseButton();
}

// The button is hidden for a sold row, so this must follow any change of selection or sold mark.
void UiFoodShop::RefreshPurchaseButton() { btnPurchase->SetActive(!currentItem->IsPurchased()); }

void UiFoodShop::OnFrame() {
    const std::string stored = BriselDataManager::GetTimeRefreshFoodShop(kStallIndex);
    if (!stored.empty()) txtRefresh->text = Format(stored);
    CheckRefresh();
}

// Works from the stored time plus refreshTime. If stock came in at 10:00:00 with a refreshTime of
// 300 and it is now 10:00:01, 299 seconds are left, which reads "0h 4m 59s". Text that does not
// parse as a time gives an empty label.
std::string UiFoodShop::Format(const std::string& stored) const {
    const std::optional<DateTime> stocked = DateTime::Parse(stored);
    if (!stocked) return {};
    const TimeSpan left = (*stocked + TimeSpan(refreshTime)) - Time::GetNow();
    // Each part is truncated towards zero, as a clock that has run over reads 0h 0m 0s.
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(left);
    // Whole hours are taken off before minutes are counted, and minutes before seconds: 4000
    // seconds give 1h, then 400 seconds give 6m, and 40s remain.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left - hours);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left - hours - minutes);
    return fmt::format("{0}h {1}m {2}s", hours.count(), minutes.count(), seconds.count());
}

void UiFoodShop::CheckRefresh() {
    // The first row can speak for all of them because Restock fills every row in one go.
    if (!IsRestockDue() && arrItems.front()->IsValid()) return;
    Restock();
}

void UiFoodShop::Choose(const Ref<ItemFoodShop>& item) {
    currentItem = item;
    Refresh();
}

void UiFoodShop::Purchase() {
    SoundController::Instance->PlaySoundButton();
    // The button's sound has played by now, so a refused purchase still clicks.
    if (!currentItem->IsValid() || currentItem->IsPurchased()) return;
    const InfoFood& food = *currentItem->InfoFood();
    // A balance equal to the price is enough: 50 cookies buy a food that costs 50, and 49 do not.
    if (BriselDataManager::GetCookie() < food.biscuitPrice)
        return UiBrain::Instance->uiNotify->Notify("NOT ENOUGH MONEY!");
    UiBrain::Instance->uiCurrency->AddCookieWithoutAnim(-food.biscuitPrice);
    // Needs the stall that SetFoodShop stored, which OpenShop does before it shows the panel.
    currentFoodShop->SpawnFood(food.foodPrefab);
    // The mark is set before the event is raised, so listeners find the row already sold, and
    // before Refresh, which draws the mark and hides the button.
    currentItem->SetIsPurchased(true);
    currentFoodShop->OnFoodPurchased().Raise();
    Refresh();
}

// Gives back what OpenShop took: the canvas controls and the player's freedom to interact.
// Toggle(false) hides the panel without doing either.
void UiFoodShop::Close() {
    SoundController::Instance->PlaySoundButton();
    SetActive(false);
    RudozoVidur::Instance->ToggleCanvasControl(true);
    RudozoVidur::Instance->player->ToggleBusyInteracting(false);
    BreakAdController::Instance->ShowInterAdPopup();
}

}  // namespace fennick
