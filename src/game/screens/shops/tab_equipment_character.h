#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/shop/data_shop_skin.h"

namespace fennick {

class Element;
class ItemSkinShop;
class ScrollView;
class ShopCharacter;

/// One tab of the character shop: pages of cards that snap as a finger slides them, with a dot for each page.
class TabEquipmentCharacter : public Component {
public:
    static void Describe(Schema<TabEquipmentCharacter>& schema);

    /// Fills the cards in order. `isRestPosTab` also brings the first page back.
    virtual void Init(const std::vector<DataShop>& listData, bool isRestPosTab);
    void Reset();
    void ChangeTab(int index);

    std::vector<Ref<SceneObject>> listPageItems;
    Ref<Element> rectTransParent;
    Ref<ScrollView> scrollViewController;
    int currentIndex = 0;
    int maxIndex = 0;
    Ref<ShopCharacter> shopCharacter;

    /// In the order of the catalogue; the kinds name them for content.
    std::vector<Ref<ItemSkinShop>> listItems;

private:
    void OnFirstFrame() override;
    void ScrollToStart();
    void OnPageChanged(int page);
};

class TabHat : public TabEquipmentCharacter {
public:
    static void Describe(Schema<TabHat>& schema);
};

class TabContentSkin : public TabEquipmentCharacter {
public:
    static void Describe(Schema<TabContentSkin>& schema);
};

class TabContentPet : public TabEquipmentCharacter {
public:
    static void Describe(Schema<TabContentPet>& schema);
};

class TabContentSkill : public TabEquipmentCharacter {
public:
    static void Describe(Schema<TabContentSkill>& schema);
};

}  // namespace fennick
