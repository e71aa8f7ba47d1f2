#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/house/stall/d_food_stall.h"

namespace fennick {

class Button;
class Image;
class Text;

/// One row of the stall's panel: a food, its price, and whether it is sold.
class ItemFoodShop : public Component {
public:
    static void Describe(Schema<ItemFoodShop>& schema);

    void Display(const fennick::InfoFood& info, bool isSelected);
    void Display(bool isSelected);

    const std::optional<fennick::InfoFood>& InfoFood() const { return infoFood; }
    bool IsValid() const { return infoFood.has_value(); }
    bool IsPurchased() const { return isPurchased; }
    void SetIsPurchased(bool flag) { isPurchased = flag; }

    Ref<Button> btnChoose;

private:
    Ref<Image> imgIcon;
    Ref<Text> txtPrice;
    Ref<Image> imgBorder;
    /// Selected, then not.
    std::vector<Ref<Texture>> arrSpriteBorders;
    Ref<SceneObject> objPurchased;
    std::optional<fennick::InfoFood> infoFood;
    bool isPurchased = false;
};

}  // namespace fennick
