/*
 * Binds a click on the required background button to closing the canvas, through the same Show
 * call that the back action makes by default.
 */
#include "game/screens/base/ui_canvas_popup.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"

namespace fennick {

CONTENT_TYPE(UICanvasPopup);

void UICanvasPopup::Describe(Schema<UICanvasPopup>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("btnBG", &UICanvasPopup::btnBG);
}

void UICanvasPopup::OnCreate() { btnBG->onClick.Add(this, &UICanvasPopup::OnClickBG); }

}  // namespace fennick
