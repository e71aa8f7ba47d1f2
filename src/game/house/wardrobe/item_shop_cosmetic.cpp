/*
 * Draws one cosmetic's row and makes it the shop's selection when clicked. The row keeps its
 * catalogue entry, but takes worn and unlocked from BriselDataManager and the selection from the
 * shop, so Refresh has to run after any of these change.
 */
#include "game/house/wardrobe/item_shop_cosmetic.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/house/wardrobe/d_cosmetic.h"
#include "game/house/wardrobe/ui_shop.h"

namespace fennick {

CONTENT_TYPE(ItemShopCosmetic);

void ItemShopCosmetic::Describe(Schema<ItemShopCosmetic>& schema) {
    schema.Required("dataCosmetic", &ItemShopCosmetic::dataCosmetic);
    schema.Required("btnChoose", &ItemShopCosmetic::btnChoose);
    schema.Required("imgIcon", &ItemShopCosmetic::imgIcon);
    schema.Required("imgBorder", &ItemShopCosmetic::imgBorder);
    schema.Required("lockObj", &ItemShopCosmetic::lockObj);
    schema.Required("equipObj", &ItemShopCosmetic::equipObj);
    schema.Required("arrBorder", &ItemShopCosmetic::arrBorder);
    schema.Required("objCoinPrice", &ItemShopCosmetic::objCoinPrice);
    schema.Required("objVideoPrice", &ItemShopCosmetic::objVideoPrice);
    schema.Required("txtPriceMoney", &ItemShopCosmetic::txtPriceMoney);
    schema.Required("txtPriceVideo", &ItemShopCosmetic::txtPriceVideo);
}

void ItemShopCosmetic::Initialize(TypeCosmetic type, const InfoItemShop& info, UiShop& shop) {
    typeCosmetic = type;
    infoItemShop = info;
    uiShop = shop;
    btnChoose->onClick.Add(this, &ItemShopCosmetic::OnClickBtnChoose);
}

void ItemShopCosmetic::Refresh() {
    const int id = infoItemShop.idSkin;
    // The selection is compared by identity, so Initialize must have set uiShop first.
    isSelected = uiShop->SelectedItem().Get() == this;
    imgIcon->texture = dataCosmetic->GetIcon(typeCosmetic, id);
    imgBorder->texture = arrBorder.at(isSelected ? 0 : 1);
    equipObj->SetActive(BriselDataManager::GetEquipCosmetic(typeCosmetic) == id);
    const bool unlocked = BriselDataManager::GetUnlockCosmetic(typeCosmetic, id);
    lockObj->SetActive(!unlocked);
    // A locked cosmetic shows one price, by its unlock type; an unlocked one shows neither, which
    // is why the texts can be left alone below.
    objCoinPrice->SetActive(!unlocked && infoItemShop.typeUnlock == TypeUnlock::COIN);
    objVideoPrice->SetActive(!unlocked && infoItemShop.typeUnlock == TypeUnlock::VIDEO);
    if (unlocked) return;
    txtPriceMoney->text = std::to_string(infoItemShop.numberCoinUnlock);
    txtPriceVideo->text = UiShop::FormatVideoCount(typeCosmetic, infoItemShop);
}

void ItemShopCosmetic::OnClickBtnChoose() {
    // The selection is set before the shop refreshes, so this row gets the selected border and the
    // one chosen before loses it. The event changes the look without storing anything as worn.
    uiShop->SetSelectedItem(this);
    uiShop->OnSkinChanged.Raise(typeCosmetic, infoItemShop.idSkin);
    uiShop->Refresh();
}

}  // namespace fennick
