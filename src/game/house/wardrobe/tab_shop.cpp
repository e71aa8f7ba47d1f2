/*
 * Switches the shop to this tab's page and selects the cosmetic worn for its type. The shop holds
 * the current page and the selection, which the tabs share, so each switch hides the page it finds
 * there before showing its own.
 */
#include "game/house/wardrobe/tab_shop.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/wardrobe/content_shop.h"
#include "game/house/wardrobe/item_shop_cosmetic.h"
#include "game/house/wardrobe/ui_shop.h"

namespace fennick {

CONTENT_TYPE(TabShop);

void TabShop::Describe(Schema<TabShop>& schema) {
    schema.Required("btnTab", &TabShop::btnTab);
    schema.Required("arrSpriteOnOff", &TabShop::arrSpriteOnOff);
    schema.Required("imgTab", &TabShop::imgTab);
}

void TabShop::Initialize(ContentShop& content, UiShop& shop) {
    contentShop = content;
    uiShop = shop;
    btnTab->onClick.Add(this, [this] { Toggle(true); });
}

// Whichever way it turns, the tab's page becomes the shop's, with the worn cosmetic chosen.
void TabShop::Toggle(bool isOn) {
    btnTab->interactable = !isOn;
    imgTab->texture = arrSpriteOnOff.at(isOn ? 1 : 0);
    // If the current page is this tab's own, it is hidden here and shown again below.
    if (const Ref<ContentShop> current = uiShop->CurrentContent()) current->Toggle(false);
    uiShop->SetCurrentContent(contentShop);
    const int equipped = BriselDataManager::GetEquipCosmetic(contentShop->Type());
    for (const Ref<ItemShopCosmetic>& item : contentShop->Items()) {
        // When no row has the worn id, the shop keeps the selection it had.
        if (item->GetInfoItemShop().idSkin != equipped) continue;
        uiShop->SetSelectedItem(item);
        break;
    }
    contentShop->Toggle(true);
    // Comes last, so that the borders and the shop's button follow the new selection.
    uiShop->Refresh();
}

}  // namespace fennick
