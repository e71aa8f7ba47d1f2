/*
 * Holds the dug-up ores as stacks and sells them all at once. AddItem and Sell both end up in
 * Report, so the display follows each change, and quantity, capacity and value are worked out from
 * the current data whenever they are asked for.
 */
#include "game/house/digging/digger_inventory.h"

#include "engine/scene/schema.h"
#include "game/house/digging/d_digging.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/screens/ui_brain.h"
#include "game/services/analytics/analytics.h"

namespace fennick {

CONTENT_TYPE(DiggerInventory);

void DiggerInventory::Describe(Schema<DiggerInventory>& schema) {
    schema.Required("data", &DiggerInventory::data);
    schema.Field("capacity", &DiggerInventory::capacity);
    schema.Field("onCollectItem", &DiggerInventory::onCollectItem);
    schema.Field("onSell", &DiggerInventory::onSell);
}

void DiggerInventory::AddItem(const Ref<D_OreType>& oreType, int amount) {
    // Finding the stack first keeps one entry for each kind of ore.
    const auto stack = std::ranges::find(listItemInInventory, oreType, &DigItemInventory::typeOre);
    if (stack != listItemInInventory.end()) {
        stack->quantity += amount;
    } else {
        listItemInInventory.push_back({oreType, amount});
    }
    Report();
    onCollectItem.Raise();
    Analytics::LogEventByName("event_ore_collected");
}

void DiggerInventory::Sell() {
    // The value has to be taken before the list is cleared. Listeners of onSell also run before
    // that and can still see what was sold. An empty bag raises no onSell.
    const int total = GetValueOfCurrentItem();
    UiBrain::Instance->uiCurrency->AddCookieWithAnim(total);
    if (total > 0) onSell.Raise();
    listItemInInventory.clear();
    Report();
}

int DiggerInventory::GetItemQuantity() const {
    int quantity = 0;
    for (const DigItemInventory& item : listItemInInventory) quantity += item.quantity;
    return quantity;
}

int DiggerInventory::GetCapacity() const {
    // The cast drops any fraction of the bonus, so 10 and 2.9 make 12.
    const int result = capacity + static_cast<int>(data->GetBonus(TypeDigUpgrade::Inventory));
    Log::Error("CAPACITY: {}", result);
    return result;
}

int DiggerInventory::GetValueOfCurrentItem() const {
    int value = 0;
    // Two ores at 3 and one at 10 are worth 16.
    for (const DigItemInventory& item : listItemInInventory) value += item.typeOre->sellPrice * item.quantity;
    return value;
}

}  // namespace fennick
