/*
 * Builds one page of the wardrobe by spawning a row from the template for each catalogue entry,
 * and passes refreshes on to those rows.
 */
#include "game/house/wardrobe/content_shop.h"

#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "game/house/wardrobe/item_shop_cosmetic.h"

namespace fennick {

CONTENT_TYPE(ContentShop);

void ContentShop::Describe(Schema<ContentShop>& schema) {
    schema.Required("itemTemplate", &ContentShop::itemTemplate);
    schema.Required("rows", &ContentShop::rows);
}

void ContentShop::Initialize(TypeCosmetic type, const std::vector<InfoItemShop>& infos, UiShop& shop) {
    typeCosmetic = type;
    for (const InfoItemShop& info : infos) {
        const Ref<ItemShopCosmetic> item = Spawn(itemTemplate, {.parent = rows});
        item->Object().name = fmt::format("{}{}", type, info.idSkin);
        // The row needs its shop and its entry before the Refresh below, which reads both.
        item->Initialize(type, info, shop);
        arrItems.push_back(item);
    }
    Refresh();
}

void ContentShop::Refresh() {
    for (const Ref<ItemShopCosmetic>& item : arrItems) item->Refresh();
}

void ContentShop::Toggle(bool isOn) {
    SetActive(isOn);
    // Rows read the stored state anew whenever the page is shown.
    if (isOn) Refresh();
}

}  // namespace fennick
