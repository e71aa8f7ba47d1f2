#pragma once

#include <vector>

#include "game/screens/base/ui_canvas.h"
#include "game/weapons/boosters/skill_manager.h"

namespace fennick {

class Button;
class Text;

/// Sells one more turn of a booster for gold. Short of the price, it offers a video in its place.
class SkillShopItem : public Component {
public:
    static void Describe(Schema<SkillShopItem>& schema);

    static constexpr int kPrice = 500;

    void Init();
    /// Refused while the gold is short of the price, so a second quick tap cannot buy on credit.
    void OnClickBtnCoin();
    /// The video buttons of these screens request no ad.
    void OnClickBtnVideo() {}
    /// A turn for a watched video.
    void OnReward();

    Skills skill = Skills::Invisible;
    /// Raised after a purchase; the screen refreshes itself on it.
    Event<> OnBuySucceed;

private:
    void OnFirstFrame() override;

    Ref<Button> btnCoin;
    Ref<Button> btnVideo;
};

/// How many turns of one booster are left.
class SkillUIItem : public Component {
public:
    static void Describe(Schema<SkillUIItem>& schema);

    void Init();

    Skills skill = Skills::Invisible;

private:
    Ref<Text> txtTurn;
};

/// The lobby's booster shop.
class UISkillShop : public UICanvas {
public:
    static void Describe(Schema<UISkillShop>& schema);

    void Init();

private:
    void OnFirstFrame() override;

    std::vector<Ref<SkillUIItem>> uiItems;
    std::vector<Ref<SkillShopItem>> items;
    Ref<Button> btnBack;
};

}  // namespace fennick
