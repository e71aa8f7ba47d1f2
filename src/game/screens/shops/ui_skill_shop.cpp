/*
 * Sells booster turns at a fixed price in gold and shows how many of each are left. The screen's
 * Init first refreshes the counters, then the sale buttons, reading the turns from SkillManager
 * and the gold from the profile. Items and counters hold no copy of either number, so they must be
 * initialised again after a change.
 */
#include "game/screens/shops/ui_skill_shop.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/profile.h"
#include "game/shell/sound/sound_manager.h"

namespace fennick {

CONTENT_TYPE(SkillShopItem);
CONTENT_TYPE(SkillUIItem);
CONTENT_TYPE(UISkillShop);

void SkillShopItem::Describe(Schema<SkillShopItem>& schema) {
    schema.Required("skill", &SkillShopItem::skill);
    schema.Required("btnCoin", &SkillShopItem::btnCoin);
    schema.Required("btnVideo", &SkillShopItem::btnVideo);
    schema.Field("OnBuySucceed", &SkillShopItem::OnBuySucceed);
    schema.Operation("Init", &SkillShopItem::Init);
}

void SkillShopItem::OnFirstFrame() {
    btnCoin->onClick.Add(this, &SkillShopItem::OnClickBtnCoin);
    btnVideo->onClick.Add(this, &SkillShopItem::OnClickBtnVideo);
}

// Exactly one of the two buttons is shown. At a price of 500, a balance of 500 shows the coin
// button and 499 the video button.
void SkillShopItem::Init() {
    const bool canBuy = GameManager::Instance->profile->GetGold() >= kPrice;
    btnCoin->SetActive(canBuy);
    btnVideo->SetActive(!canBuy);
}

void SkillShopItem::OnClickBtnCoin() {
    Profile& profile = *GameManager::Instance->profile;
    if (profile.GetGold() < kPrice) {
        // The balance has dropped since the buttons were last set, so they are chosen again and
        // the video button takes over.
        Init();
        return;
    }
    // Gold and turns are both updated before the event, so listeners that redraw read the new
    // values.
    profile.AddGold(-kPrice, "buy_skill_turn");
    SkillManager::SetSkillTurn(skill, SkillManager::GetSkillTurn(skill) + 1);
    OnBuySucceed.Raise();
}

void SkillShopItem::OnReward() { SkillManager::SetSkillTurn(skill, SkillManager::GetSkillTurn(skill) + 1); }

void SkillUIItem::Describe(Schema<SkillUIItem>& schema) {
    schema.Required("skill", &SkillUIItem::skill);
    schema.Required("txtTurn", &SkillUIItem::txtTurn);
}

void SkillUIItem::Init() { txtTurn->text = fmt::format("{0}", SkillManager::GetSkillTurn(skill)); }

void UISkillShop::Describe(Schema<UISkillShop>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("uiItems", &UISkillShop::uiItems);
    schema.Required("items", &UISkillShop::items);
    schema.Required("btnBack", &UISkillShop::btnBack);
    schema.Operation("Init", &UISkillShop::Init);
}

void UISkillShop::OnFirstFrame() { btnBack->onClick.Add(this, &UISkillShop::OnBackPressed); }

void UISkillShop::Init() {
    for (const Ref<SkillUIItem>& counter : uiItems) counter->Init();
    for (const Ref<SkillShopItem>& item : items) item->Init();
}

}  // namespace fennick
