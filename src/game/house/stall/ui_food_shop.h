#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Button;
class D_FoodStall;
class ItemFoodShop;
class Text;
class ZadeFoodShop;

/// The stall's panel: a row of foods that changes every few minutes, each of which can be bought once per stock.
class UiFoodShop : public Component {
public:
    static void Describe(Schema<UiFoodShop>& schema);

    void Toggle(bool isOn);
    void Initilize();
    /// Shows the rows as they stand.
    void Refresh();
    /// Restocks when the time has come.
    void CheckRefresh();
    /// The time left until the stock after the one stored at `stored`, as "0h 4m 59s".
    std::string Format(const std::string& stored) const;
    void SetFoodShop(const Ref<ZadeFoodShop>& stall) { currentFoodShop = stall; }

    Ref<ZadeFoodShop> currentFoodShop;
    Ref<ItemFoodShop> currentItem;

private:
    static constexpr int kStallIndex = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
    bool IsRestockDue() const;
    void Restock();
    void RefreshPurchaseButton();
    void Choose(const Ref<ItemFoodShop>& item);
    void Purchase();
    void Close();

    Ref<D_FoodStall> data;
    Ref<Button> btnClose;
    Ref<Button> btnPurchase;
    std::vector<Ref<ItemFoodShop>> arrItems;
    Ref<Text> txtRefresh;
    /// In seconds.
    float refreshTime = 300;
};

}  // namespace fennick
