#pragma once

#include "engine/tween/tween.h"
#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;
class ClickerInputHandler;
class Image;
class ItemStatIncrease;
class Text;
struct InfoClicker;

/// The screen of a machine's play: its title, a prompt that pulses and bounces with each tap, the bar and a way out.
class UiClicker : public UICanvas {
public:
    static void Describe(Schema<UiClicker>& schema);

    void DisplayInfo(const InfoClicker& info);
    void AddClickListener(Callback action);
    /// 0 to 1.
    void UpdateProgress(float progress);
    void Show() { UICanvas::Show(true); }
    void Hide() { UICanvas::Show(false); }
    void Show(bool isShown, bool isHideMain = true) override;

private:
    void OnFirstFrame() override;
    void Bounce();
    void StartPulse();

    Ref<ClickerInputHandler> inputHandler;
    Ref<Button> btnExit;
    Ref<Text> txtTitle;
    Ref<SceneObject> objTap;
    Ref<Text> txtTap;
    Ref<Image> imgProgress;
    float baseTxtScale = 1;
    Ref<ItemStatIncrease> itemStatIncrease;
    Tween loop;
    Tween currentTween;
};

}  // namespace fennick
