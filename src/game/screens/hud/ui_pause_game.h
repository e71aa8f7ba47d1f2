#pragma once

#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;

/// The pause screen. The in-game state opens it, and binds its resume button.
class UIPauseGame : public UICanvas {
public:
    static void Describe(Schema<UIPauseGame>& schema);

    void OnClickHomeBtn();

    Ref<Button> ResumeBtn;
    Ref<Button> HomeBtn;

private:
    void OnFirstFrame() override;
};

}  // namespace fennick
