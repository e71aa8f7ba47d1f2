#pragma once

#include <vector>

#include "game/screens/base/ui_canvas.h"
#include "game/weapons/boosters/skill_manager.h"

namespace fennick {

class Button;
class Image;
class Row;
class Text;
class TouchButton;

/// A small gauge of the play screen that fills over half a minute; full, it offers the boosters. Using any booster
/// empties it.
class UIBoosterIngame : public UICanvas {
public:
    static void Describe(Schema<UIBoosterIngame>& schema);

    void Show(bool isShown, bool isHideMain = true) override;
    void ResetProgress() { currentTime = 0; }

    float currentTime = 0;
    float duration = 30;
    std::vector<Ref<Image>> progressImgs;

private:
    void OnFrame() override;
};

/// Offers one of the boosters, as the play screen's own button would use it.
class BoosterEquipment : public Component {
public:
    static void Describe(Schema<BoosterEquipment>& schema);

    /// Presses the booster's button on the play screen: a tap, down and up.
    virtual void Equip();
    /// The content binds what equipping does.
    void OnClickBtnEquip() {}

    Ref<Button> btnEquip;
    Ref<Image> icon;
    Ref<Text> wpName;
    Skills skill = Skills::Invisible;
    int amount = 1;
    Ref<TouchButton> BoosterButton;

private:
    void OnFirstFrame() override;
};

/// The boosters on offer, over a paused game.
class PopupBooster : public UICanvas {
public:
    static void Describe(Schema<PopupBooster>& schema);

    void Show(bool isShown, bool isHideMain = true) override;
    void OnClickBtnNoThank();

    std::vector<Ref<BoosterEquipment>> skillEquipments;
    Ref<Button> btnNoThank;
    Ref<Row> layoutGroup;

private:
    void OnFirstFrame() override;
};

}  // namespace fennick
