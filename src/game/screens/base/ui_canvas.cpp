/*
 * Keeps the shown state of a screen and acts when it changes: opening activates the object and
 * raises ActionOpen, closing raises ActionClose and then destroys or deactivates it.
 */
#include "game/screens/base/ui_canvas.h"

#include "engine/scene/schema.h"
#include "engine/ui/element.h"

namespace fennick {

CONTENT_TYPE(UICanvas);

void UICanvas::Describe(Schema<UICanvas>& schema) {
    schema.Field("isDestroyWhenClosed", &UICanvas::isDestroyWhenClosed);
    schema.Field("isDisableWhenClosed", &UICanvas::isDisableWhenClosed);
    schema.Field("isAutoSetSortingLayer", &UICanvas::isAutoSetSortingLayer);
    schema.Field("ActionOpen", &UICanvas::ActionOpen);
    schema.Field("ActionClose", &UICanvas::ActionClose);
    schema.Field("isShow", &UICanvas::isShow);
    schema.Operation(
        "Show", +[](UICanvas& canvas, bool isShown) { canvas.Show(isShown, true); });
    schema.Operation("OnBackPressed", &UICanvas::OnBackPressed);
}

Element& UICanvas::GetRect() const { return *Find<Element>(); }

void UICanvas::Show(bool isShown, bool /*isHideMain*/) {
    if (isShown && isAutoSetSortingLayer) Object().SetAsLastSibling();
    // The exchange stores the new state and returns the old one, so a repeated call raises no
    // event. A repeated show has still moved the canvas to the front by then.
    if (std::exchange(isShow, isShown) == isShown) return;

    if (isShown) {
        SetActive(true);
        ActionOpen.Raise();
        return;
    }
    ActionClose.Raise();
    // Disabling wins over destroying, and it is on by default, so a canvas is destroyed only with
    // isDestroyWhenClosed set and isDisableWhenClosed cleared.
    if (isDestroyWhenClosed && !isDisableWhenClosed) {
        Object().Destroy();
    } else {
        SetActive(false);
    }
}

}  // namespace fennick
