#pragma once

#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;

/// A screen that closes at a touch on its background.
class UICanvasPopup : public UICanvas {
public:
    static void Describe(Schema<UICanvasPopup>& schema);

protected:
    void OnCreate() override;
    void OnClickBG() { Show(false, true); }

    Ref<Button> btnBG;
};

}  // namespace fennick
