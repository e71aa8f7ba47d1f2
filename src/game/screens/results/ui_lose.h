#pragma once

#include "engine/tween/tween.h"
#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;
class Image;

/// The lose screen. At first it offers a free revive; later, a retry beside an offer that runs out.
class UiLose : public UICanvas {
public:
    static void Describe(Schema<UiLose>& schema);

    void Show(bool isShown, bool isHideMain = true) override;
    void OnReward(int x);
    void ShowInter();
    Sequence IEShowInter();

private:
    void OnFirstFrame() override;
    void OnClickBtnRetry();
    void OnClickBtnRevive();
    Sequence IEWaitRevive();

    Ref<Button> btnRetry;
    Ref<Button> btnRevive;
    /// Fills as the offer runs out.
    Ref<Image> imgSkipLevelBg;
    Ref<Image> imgVideo;
    Ref<SceneObject> tutRevive;
    Tween tween;
};

}  // namespace fennick
