/*
 * Shows one upgrade in the shop and sells its next level. Display keeps the type and a copy of its
 * info, which a later click uses together with the level read afresh from the store. A purchase
 * takes the money, raises the level and tells the listeners, in that order; a shovel upgrade also
 * swaps the shovel itself.
 */
#include "game/house/digging/item_dig_upgrade.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/house/digging/digger_shovel.h"
#include "game/house/digging/digger_upgrade.h"
#include "game/house/digging/digging_core.h"
#include "game/house/digging/ui_info_digger.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/input/input_handler.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_notify.h"
#include "game/house/sound/sound_controller.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/shovel_object.h"

namespace fennick {
namespace {

/// Takes the old shovel out of the paw, with the buttons and the screen that came with holding it.
void PutDownShovel() {
    InteractManager& paws = *InteractManager::Instance;
    // Anything else in the paw stays there, and the buttons are left alone.
    if (!paws.rightHand.inHandObject.As<ShovelObject>()) return;
    paws.rightHand.EmptyHand();
    using ButtonFlag = InputHandler::ButtonFlag;
    paws.inputHandler->ToggleButton(ButtonFlag::NONE);
    paws.inputHandler->ToggleButton(ButtonFlag::DIG, false);
    paws.inputHandler->ToggleButton(ButtonFlag::COLLECT, false);
    UiBrain::Instance->uiInfoDigger->Toggle(false);
}

}  // namespace

CONTENT_TYPE(ItemDigUpgrade);

void ItemDigUpgrade::Describe(Schema<ItemDigUpgrade>& schema) {
    schema.Required("btnPurchase", &ItemDigUpgrade::btnPurchase);
    schema.Required("txtName", &ItemDigUpgrade::txtName);
    schema.Required("txtPrice", &ItemDigUpgrade::txtPrice);
    schema.Required("imgIcon", &ItemDigUpgrade::imgIcon);
    schema.Required("imgFillLevel", &ItemDigUpgrade::imgFillLevel);
    schema.Required("objMax", &ItemDigUpgrade::objMax);
    schema.Field("OnPurchased", &ItemDigUpgrade::OnPurchased);
}

void ItemDigUpgrade::OnFirstFrame() { btnPurchase->onClick.Add(this, &ItemDigUpgrade::OnClickBtnUpgrade); }

// Has to run before the row can be clicked, as the click handler relies on the type and info kept
// here.
void ItemDigUpgrade::Display(TypeDigUpgrade type, const InfoDigUpgrade& info) {
    typeDigUpgrade = type;
    infoDigUpgrade = info;
    const int level = DiggingCore::Instance->Upgrader()->GetLevelUpgrade(type);
    const bool isMax = level >= info.maxLevel;
    txtName->text = info.name;
    imgIcon->texture = info.icon;
    imgIcon->SizeToTexture();
    objMax->SetActive(isMax);
    btnPurchase->SetActive(!isMax);
    // Level 2 of 5 fills 0.4 of the bar. A maxLevel of 0 would divide by zero, so it counts as
    // full, in line with isMax.
    imgFillLevel->fillAmount = info.maxLevel > 0 ? std::min(static_cast<float>(level) / info.maxLevel, 1.f) : 1;
    // Prices are indexed by the current level: entry 0 buys level 1. The list needs an entry for
    // each level below maxLevel, or at() throws; at the maximum there is no next price to read.
    if (!isMax) txtPrice->text = fmt::format("{}", info.priceToLevelUp.at(level));
}

void ItemDigUpgrade::OnClickBtnUpgrade() {
    SoundController::Instance->PlaySoundButton();
    DiggingCore& core = *DiggingCore::Instance;
    const int level = core.Upgrader()->GetLevelUpgrade(typeDigUpgrade);
    if (level >= infoDigUpgrade.maxLevel) return;
    const int price = infoDigUpgrade.priceToLevelUp.at(level);
    UiBrain& screens = *UiBrain::Instance;
    // A purse that equals the price is enough.
    if (BriselDataManager::GetCookie() < price) return screens.uiNotify->Notify("Not enough money!!");
    screens.uiCurrency->AddCookieWithoutAnim(-price);
    // The new level must be stored before the listeners redraw the rows and before UpgradeShovel,
    // which picks the shovel by the stored level.
    core.Upgrader()->IncreaseLevel(typeDigUpgrade);
    OnPurchased.Raise();
    if (typeDigUpgrade == TypeDigUpgrade::Shovel) {
        // The paw lets go first, because UpgradeShovel replaces the shovel it may be holding.
        PutDownShovel();
        core.ShovelController()->UpgradeShovel();
    }
}

}  // namespace fennick
