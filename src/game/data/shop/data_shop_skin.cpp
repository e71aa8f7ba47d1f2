/*
 * Describes the shop's items and tabs to content. Every tab is a list of DataShop, and each item's
 * unlock ways are folded into one integer by UnlockWays.
 */
#include "game/data/shop/data_shop_skin.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(DataShopSkin);

UnlockWays UnlockWays::FromContent(const ContentNode& node) {
    UnlockWays ways;
    // A list of COIN and VIDEO gives 4 | 8 = 12. Order and repeats make no difference, and an
    // empty list leaves 0, for which Has is false for every way.
    for (const ContentNode& way : node.AsList()) ways.bits |= static_cast<int>(ReadValue<TypeUnlockSkin>(way));
    return ways;
}

void DataShop::Describe(Schema<DataShop>& schema) {
    schema.Field("idSkin", &DataShop::idSkin);
    schema.Field("typeUnlock", &DataShop::typeUnlock);
    schema.Field("numberVideoUnlock", &DataShop::numberVideoUnlock);
    schema.Field("numberCoinUnlock", &DataShop::numberCoinUnlock);
}

void DataShopSkin::Describe(Schema<DataShopSkin>& schema) {
    schema.Field("listDataShopHats", &DataShopSkin::listDataShopHats);
    schema.Field("listDataShopSkins", &DataShopSkin::listDataShopSkins);
    schema.Field("listDataShopPets", &DataShopSkin::listDataShopPets);
    schema.Field("listDataShopSkills", &DataShopSkin::listDataShopSkills);
}

}  // namespace fennick
