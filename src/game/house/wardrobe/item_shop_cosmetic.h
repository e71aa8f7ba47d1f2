#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/house/wardrobe/d_shop.h"

namespace fennick {

class Button;
class D_Cosmetic;
class Image;
class Text;
class Texture;
class UiShop;

/// A row of the wardrobe: the cosmetic's picture, whether it is worn or locked, and its price.
class ItemShopCosmetic : public Component {
public:
    static void Describe(Schema<ItemShopCosmetic>& schema);

    void Initialize(TypeCosmetic type, const InfoItemShop& info, UiShop& shop);
    void Refresh();
    /// Tries it on the pet, without keeping it.
    void OnClickBtnChoose();

    TypeCosmetic Type() const { return typeCosmetic; }
    const InfoItemShop& GetInfoItemShop() const { return infoItemShop; }

    Ref<Button> btnChoose;
    bool isSelected = false;

private:
    Ref<D_Cosmetic> dataCosmetic;
    Ref<Image> imgIcon;
    Ref<Image> imgBorder;
    Ref<SceneObject> lockObj;
    Ref<SceneObject> equipObj;
    /// Selected, then not.
    std::vector<Ref<Texture>> arrBorder;
    Ref<SceneObject> objCoinPrice;
    Ref<SceneObject> objVideoPrice;
    Ref<Text> txtPriceMoney;
    Ref<Text> txtPriceVideo;
    TypeCosmetic typeCosmetic = TypeCosmetic::Hat;
    Ref<UiShop> uiShop;
    InfoItemShop infoItemShop;
};

}  // namespace fennick
