#pragma once

#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;
struct DataShop;
class Text;
class TextField;

/// The chase scene's start screen.
class UiMainLobby : public UICanvas {
public:
    static void Describe(Schema<UiMainLobby>& schema);

    void Show(bool isShown, bool isHideMain = true) override;
    void ActiveMainLobby() { Show(true); }
    void ShowAniHide();
    void Init();

    /// Does nothing while no level is registered.
    void OnClickBtnPlay();
    void OnClickBtnImposter();
    /// For testers: a heap of gold.
    void Hack();
    /// A gift box: the first gives a skin or a hat that the player lacks, later ones one time in five, and otherwise
    /// gold. The argument is not used.
    void OnRewardGift(int unused);

    /// The play button.
    Ref<Button> btnHide;

private:
    void OnFirstFrame() override;
    void OnClickBtnSetting();
    void OnClickBtnGift();
    void OnClickBtnSpin();
    void OnClickBtnShop();
    void OnClickShopSkin();
    void OnClickBtnEditName();
    void OnSubmitName();

    Ref<Button> btnSetting;
    /// Opens the seven-day reward.
    Ref<Button> btnGift;
    Ref<Button> btnLuckySpin;
    /// The booster shop.
    Ref<Button> btnShop;
    Ref<Text> txtCurrentLevel;
    Ref<TextField> txtName;
    Ref<Button> btnEditName;
    /// Until the first gift box is opened.
    bool isFistOpen = true;
};

}  // namespace fennick
