#pragma once

#include <vector>

#include "game/screens/base/ui_canvas.h"
#include "game/shell/records/stats.h"

namespace fennick {

class Button;
class ParticleEffect;
class Text;
class UIUpgrade;

/// Sells the next level of one stat.
class UIUpgradeItem : public Component {
public:
    static void Describe(Schema<UIUpgradeItem>& schema);

    void Init();
    bool CanBuy() const;
    void UpgradeByGold();
    /// Free of charge.
    void Upgrade();
    void EnableTuts(bool isEnable);

    Ref<fennick::UIUpgrade> UIUpgrade;

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    Stats::Type statsType{};
    Ref<ParticleEffect> upgradeFX;
    Ref<Button> btnAction;
    /// Takes the place of `btnAction` while the gold is short.
    Ref<Button> btnWatchVideo;
    Ref<Text> txtPrice;
    Ref<Text> txtLevel;
    /// These two point out a stat that has never been bought.
    Ref<SceneObject> Outline, hand;
    int currentPrice = 0;
    bool isInit = false;
};

/// The panel of stat upgrades. It opens with its items hidden, for the content to bring in.
class UIUpgrade : public UICanvas {
public:
    static void Describe(Schema<UIUpgrade>& schema);

    void InitAll();
    void HideAllItems();

private:
    void OnCreate() override;
    void OnEnable() override { HideAllItems(); }

    std::vector<Ref<UIUpgradeItem>> items;
};

}  // namespace fennick
