/*
 * Fills a shop tab's cards from a catalogue list and keeps the page dots in step with its scroll
 * view. ShopCharacter calls Init to fill or refill the cards and Reset when the tab is opened.
 * Sliding reaches OnPageChanged, and both it and Reset go through ChangeTab to the shop's dots.
 * The four kinds differ only in how content names their cards.
 */
#include "game/screens/shops/tab_equipment_character.h"

#include "engine/scene/schema.h"
#include "engine/ui/element.h"
#include "engine/ui/scroll_view.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/shops/item_skin_shop.h"
#include "game/screens/shops/shop_character.h"
#include "game/shell/flow/game_manager.h"

namespace fennick {

CONTENT_TYPE(TabHat);
CONTENT_TYPE(TabContentSkin);
CONTENT_TYPE(TabContentPet);
CONTENT_TYPE(TabContentSkill);

void TabEquipmentCharacter::Describe(Schema<TabEquipmentCharacter>& schema) {
    schema.Required("listPageItems", &TabEquipmentCharacter::listPageItems);
    schema.Required("rectTransParent", &TabEquipmentCharacter::rectTransParent);
    schema.Required("scrollViewController", &TabEquipmentCharacter::scrollViewController);
}

void TabHat::Describe(Schema<TabHat>& schema) {
    schema.Extends<TabEquipmentCharacter>();
    // Hat content calls its cards listItemHats where the other kinds say listItems, yet both fill
    // the same base field.
    schema.Required("listItemHats", &TabHat::listItems);
}

void TabContentSkin::Describe(Schema<TabContentSkin>& schema) {
    schema.Extends<TabEquipmentCharacter>();
    schema.Required("listItems", &TabContentSkin::listItems);
}

void TabContentPet::Describe(Schema<TabContentPet>& schema) {
    schema.Extends<TabEquipmentCharacter>();
    schema.Required("listItems", &TabContentPet::listItems);
}

void TabContentSkill::Describe(Schema<TabContentSkill>& schema) {
    schema.Extends<TabEquipmentCharacter>();
    schema.Required("listItems", &TabContentSkill::listItems);
}

void TabEquipmentCharacter::OnFirstFrame() {
    scrollViewController->onPageChanged.Add(this, &TabEquipmentCharacter::OnPageChanged);
}

void TabEquipmentCharacter::Init(const std::vector<DataShop>& listData, bool isRestPosTab) {
    // Skipped on a reload, so the page in view stays. The dots are not redrawn here; Reset does
    // that.
    if (isRestPosTab) {
        ScrollToStart();
        currentIndex = 0;
        maxIndex = static_cast<int>(listPageItems.size());
    }
    // A card with no item stays empty rather than showing another's.
    for (size_t i = 0; i < listItems.size(); ++i) {
        // With 9 cards and 7 items, cards 0 to 6 are filled and the last two hidden. The test also
        // keeps listData[i] within its range.
        listItems[i]->SetActive(i < listData.size());
        if (i < listData.size()) listItems[i]->Init(listData[i]);
    }
}

void TabEquipmentCharacter::Reset() {
    ScrollToStart();
    currentIndex = 0;
    // Called directly, because OnPageChanged ignores a page equal to currentIndex and would leave
    // another tab's dots in place.
    ChangeTab(0);
}

void TabEquipmentCharacter::ChangeTab(int index) {
    GameManager::Instance->uiController->ShopCharater->SetupTabBottom(index, static_cast<int>(listPageItems.size()));
}

void TabEquipmentCharacter::ScrollToStart() { scrollViewController->ScrollToPage(0); }

void TabEquipmentCharacter::OnPageChanged(int page) {
    // A repeated report of the same page needs no new dots.
    if (page == currentIndex) return;
    currentIndex = page;
    ChangeTab(page);
}

}  // namespace fennick
