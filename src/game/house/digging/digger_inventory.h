#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class D_Digging;
class D_OreType;

/// A stack of one kind of ore in the bag.
struct DigItemInventory {
    Ref<D_OreType> typeOre;
    int quantity = 0;
};

/// The bag of dug-up ores, which are sold for cookies. It starts empty with each visit to the house.
class DiggerInventory : public Component {
public:
    static void Describe(Schema<DiggerInventory>& schema);

    /// Takes it whether or not there is room: the ore checks that.
    void AddItem(const Ref<D_OreType>& oreType, int amount);
    /// Turns the whole bag into cookies.
    void Sell();
    int GetItemQuantity() const;
    /// The base capacity and the upgrade's bonus.
    int GetCapacity() const;
    int GetValueOfCurrentItem() const;
    bool IsFull() const { return GetItemQuantity() >= GetCapacity(); }
    bool IsEmpty() const { return GetItemQuantity() <= 0; }
    void Report() { OnUpdateInventoryToUi.Raise(GetItemQuantity(), GetCapacity()); }

    Ref<D_Digging> data;
    int capacity = 10;
    std::vector<DigItemInventory> listItemInInventory;
    /// With the quantity and the capacity.
    Event<int, int> OnUpdateInventoryToUi;
    Event<> onCollectItem;
    Event<> onSell;
};

}  // namespace fennick
