/*
 * Sells stat upgrades for gold through a panel and its items. The panel gives each item a
 * reference to itself on creation, and an item uses it after an upgrade to refresh the whole
 * panel, since spent gold may put other prices out of reach. An item's Init reads the stat, sets
 * the price and then picks which button to show, so CanBuy has a real price to compare with once
 * Init has run.
 */
#include "game/screens/lobby/ui_upgrade.h"

#include "engine/effects/particle_effect.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/utilities/helper.h"

namespace fennick {

CONTENT_TYPE(UIUpgradeItem);
CONTENT_TYPE(UIUpgrade);

void UIUpgradeItem::Describe(Schema<UIUpgradeItem>& schema) {
    schema.Required("statsType", &UIUpgradeItem::statsType);
    schema.Required("upgradeFX", &UIUpgradeItem::upgradeFX);
    schema.Required("btnAction", &UIUpgradeItem::btnAction);
    schema.Required("btnWatchVideo", &UIUpgradeItem::btnWatchVideo);
    schema.Required("txtPrice", &UIUpgradeItem::txtPrice);
    schema.Required("txtLevel", &UIUpgradeItem::txtLevel);
    schema.Required("Outline", &UIUpgradeItem::Outline);
    schema.Required("hand", &UIUpgradeItem::hand);
    schema.Operation("EnableTuts", &UIUpgradeItem::EnableTuts);
}

void UIUpgradeItem::OnFirstFrame() {
    btnAction->onClick.Add(this, &UIUpgradeItem::UpgradeByGold);
    isInit = true;
    Init();
}

void UIUpgradeItem::OnEnable() {
    // Before the first frame this does nothing, as OnFirstFrame makes the first Init call itself.
    // Later activations refresh the item, because gold and level may have changed while it was
    // hidden.
    if (isInit) Init();
}

void UIUpgradeItem::Init() {
    const int level = GameManager::stats->GetStat(statsType);
    if (level > 0) EnableTuts(false);
    // The stored level counts from 0 and the label from 1. With coinInitial 100 and coinIncrease
    // 50, level 2 costs 200 and reads LV3.
    currentPrice = GameManager::Instance->coinInitial + level * GameManager::Instance->coinIncrease;
    txtLevel->text = fmt::format("LV{0}", level + 1);
    txtPrice->text = std::to_string(currentPrice);

    const bool canBuy = CanBuy();
    btnAction->SetActive(canBuy);
    txtPrice->SetActive(canBuy);
    btnWatchVideo->SetActive(!canBuy);
}

bool UIUpgradeItem::CanBuy() const { return GameManager::Instance->profile->GetGold() >= currentPrice; }

void UIUpgradeItem::UpgradeByGold() {
    // Gold may have changed since the last Init, so the balance is checked again before it is
    // charged.
    if (!CanBuy()) return;
    const std::string reason = fmt::format(Helper::video_reward_upgrade, ToString(statsType));
    GameManager::Instance->profile->AddGold(-currentPrice, reason);
    Upgrade();
}

void UIUpgradeItem::Upgrade() {
    GameManager::stats->Upgrade(statsType);
    upgradeFX->Restart();
    UIUpgrade->InitAll();
}

void UIUpgradeItem::EnableTuts(bool isEnable) {
    Outline->SetActive(isEnable);
    hand->SetActive(isEnable);
}

void UIUpgrade::Describe(Schema<UIUpgrade>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("items", &UIUpgrade::items);
}

void UIUpgrade::OnCreate() {
    for (const Ref<UIUpgradeItem>& item : items) item->UIUpgrade = this;
}

void UIUpgrade::InitAll() {
    for (const Ref<UIUpgradeItem>& item : items) item->Init();
}

void UIUpgrade::HideAllItems() {
    for (const Ref<UIUpgradeItem>& item : items) item->SetActive(false);
}

}  // namespace fennick
