/*
 * Shows one food of the stall with its icon, price, border and sold mark. The panel sets the state
 * and then calls Display, since SetIsPurchased changes the flag without touching the screen.
 */
#include "game/house/stall/item_food_shop.h"

#include <fmt/format.h>

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fennick {

CONTENT_TYPE(ItemFoodShop);

void ItemFoodShop::Describe(Schema<ItemFoodShop>& schema) {
    schema.Required("imgIcon", &ItemFoodShop::imgIcon);
    schema.Required("btnChoose", &ItemFoodShop::btnChoose);
    schema.Required("txtPrice", &ItemFoodShop::txtPrice);
    schema.Required("imgBorder", &ItemFoodShop::imgBorder);
    schema.Required("arrSpriteBorders", &ItemFoodShop::arrSpriteBorders);
    schema.Required("objPurchased", &ItemFoodShop::objPurchased);
}

// The type is written with its namespace because the method InfoFood hides the plain name inside
// this class. The row keeps its own copy of the food, as the stock it comes from is a local list
// in the panel.
void ItemFoodShop::Display(const fennick::InfoFood& info, bool isSelected) {
    infoFood = info;
    Display(isSelected);
}

void ItemFoodShop::Display(bool isSelected) {
    if (!infoFood) return;
    imgIcon->texture = infoFood->icon;
    objPurchased->SetActive(isPurchased);
    // arrSpriteBorders needs two entries, or at() throws.
    imgBorder->texture = arrSpriteBorders.at(isSelected ? 0 : 1);
    txtPrice->text = fmt::format("{0}", infoFood->biscuitPrice);
}

}  // namespace fennick
