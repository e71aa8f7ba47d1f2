#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fennick {

class Button;
class PopupDailyFreeHint;
class PopupStacker;
class Text;
class UiAcquireMemento;
class UiCompleteTask;
class UiCurrency;
class UiDigUpgrade;
class UiFaint;
class UiFoodShop;
class UiInfoDigger;
class UiNotify;
class UiPrankBooster;
class UiSetting;
class UiShop;
class UiStartMenu;
class UiVisualEffector;

/// The hub of the house's screens. The house root sets `Instance`.
class UiBrain : public Component {
public:
    static inline Ref<UiBrain> Instance;
    static void Describe(Schema<UiBrain>& schema);

    /// Also sets up the screens that need the house in place first.
    void Initialize();

    /// Lends out the context button. While it is shown, a second request to show it is ignored.
    void ToggleButtonInteract(bool isOn, const std::string& txtDisplay = {}, Callback onClick = {},
                              bool isRequireToDrop = false);
    /// Does nothing until `inputShowPrank` has passed since the last offer.
    void ShowPrankBooster();
    void PopupWellDone(float closeTime);

    void LoadingAppear(Callback onAnimFinished = {});
    void LoadingDisappear(Callback onAnimFinished);
    void LoadingDisappear();

    Ref<UiCurrency> uiCurrency;
    Ref<UiFaint> uiFaint;
    Ref<UiNotify> uiNotify;
    /// The tutorial overlay.
    Ref<SceneObject> uiTUt;
    Ref<UiPrankBooster> uiPrankBooster;
    Ref<UiCompleteTask> uiCompleteTask;
    Ref<UiVisualEffector> uiVisualEffector;
    Ref<UiSetting> uiSetting;
    Ref<UiStartMenu> uiStartMenu;
    Ref<PopupDailyFreeHint> popupDailyFreeHint;
    Ref<PopupStacker> popupStacker;
    /// The wardrobe's shop.
    Ref<UiShop> UiWardrobe;
    Ref<UiFoodShop> uiFoodShop;
    Ref<UiAcquireMemento> uiAcquireMemento;
    Ref<UiDigUpgrade> uiDigUpgrade;
    Ref<UiInfoDigger> uiInfoDigger;

private:
    void OnFirstFrame() override { showPrankTimer = 0; }
    void OnFrame() override;

    Ref<Button> buttonInteract;
    Ref<Text> txtButtonInteract;
    Ref<SceneObject> popupWellDone;
    /// Seconds since the last prank offer, and the seconds that must lie between two.
    float showPrankTimer = 0;
    float inputShowPrank = 300;
    JobHandle wellDoneHide;
};

}  // namespace fennick
