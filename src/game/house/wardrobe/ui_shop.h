#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/house/wardrobe/d_shop.h"

namespace fennick {

class Button;
class ContentShop;
class ItemShopCosmetic;
class TabShop;
class Text;

/// The wardrobe's shop: a tab and a page for each type of cosmetic; the chosen one is tried on, bought and worn here.
class UiShop : public Component {
public:
    static void Describe(Schema<UiShop>& schema);

    /// Shows "watched/needed" for a cosmetic that is unlocked by ads.
    static std::string FormatVideoCount(TypeCosmetic type, const InfoItemShop& info);

    void Initialize();
    /// The energy drain waits while the shop is open.
    void Toggle(bool isOn);
    void Refresh();
    void RefreshButton();
    /// 0 equip, 1 unequip, 2 unlock for cookies, 3 unlock by ads.
    void OnClickBtn(int index);
    void OnVideoReward();
    void ChangeSkin(TypeCosmetic type, int id);

    Ref<ContentShop> CurrentContent() const { return currentContent; }
    Ref<ItemShopCosmetic> SelectedItem() const { return selectedItem; }
    void SetSelectedItem(const Ref<ItemShopCosmetic>& item) { selectedItem = item; }
    void SetCurrentContent(const Ref<ContentShop>& content) { currentContent = content; }

    Event<TypeCosmetic, int> OnSkinChanged;
    Event<> OnHatPurchased;
    Event<> OnClose;

private:
    void OnClickClose();
    /// Stores the selected cosmetic as unlocked and worn.
    void UnlockSelected();
    void SelectEquipped(const ContentShop& content);

    Ref<D_Shop> data;
    Ref<Button> btnClose;
    Ref<Text> txtBtnCoinPrice;
    Ref<Text> txtBtnVideoPrice;
    std::vector<Ref<Button>> arrBtns;
    std::vector<TypeCosmetic> shopCosmetics;
    std::vector<Ref<ContentShop>> arrContents;
    std::vector<Ref<TabShop>> arrTabs;
    Ref<ItemShopCosmetic> selectedItem;
    Ref<ContentShop> currentContent;
};

}  // namespace fennick
