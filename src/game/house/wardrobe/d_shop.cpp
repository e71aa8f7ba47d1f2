/*
 * Ties the catalogue and its entries to their names in the content data; idSkin and dictInfo are
 * required, while the unlock fields have defaults.
 */
#include "game/house/wardrobe/d_shop.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(D_Shop);

void InfoItemShop::Describe(Schema<InfoItemShop>& schema) {
    schema.Required("idSkin", &InfoItemShop::idSkin);
    schema.Field("typeUnlock", &InfoItemShop::typeUnlock);
    schema.Field("numberVideoUnlock", &InfoItemShop::numberVideoUnlock);
    schema.Field("numberCoinUnlock", &InfoItemShop::numberCoinUnlock);
}

void D_Shop::Describe(Schema<D_Shop>& schema) { schema.Required("dictInfo", &D_Shop::dictInfo); }

}  // namespace fennick
