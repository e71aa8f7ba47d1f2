#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/house/wardrobe/d_shop.h"

namespace fennick {

class ItemShopCosmetic;
class UiShop;

/// A page of the wardrobe: one row for each cosmetic of a type, in the catalogue's order.
class ContentShop : public Component {
public:
    static void Describe(Schema<ContentShop>& schema);

    void Initialize(TypeCosmetic type, const std::vector<InfoItemShop>& infos, UiShop& shop);
    void Refresh();
    void Toggle(bool isOn);

    const std::vector<Ref<ItemShopCosmetic>>& Items() const { return arrItems; }
    TypeCosmetic Type() const { return typeCosmetic; }

private:
    Ref<ItemShopCosmetic> itemTemplate;
    /// Where the rows go.
    Ref<SceneObject> rows;
    std::vector<Ref<ItemShopCosmetic>> arrItems;
    TypeCosmetic typeCosmetic = TypeCosmetic::Hat;
};

}  // namespace fennick
