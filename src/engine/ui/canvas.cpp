/*
 * Registers with the ScreenSystem and, when it has no parent element, fits itself to the window
 * instead of hanging from an anchor.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/schema.h"
#include "engine/ui/screen_system.h"
#include "engine/ui/screens.h"

namespace fennick {

CONTENT_TYPE(Canvas);

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Extends<Element>();
    schema.Field("order", &Canvas::order);
}

void Canvas::OnCreate() { SystemOf<ScreenSystem>().Add(*this); }

Rect Canvas::Place(Element* parent) {
    if (parent) return Element::Place(parent);
    const Vec2 half = Screens::GetSize() / 2.f;
    const float scale = Screens::GetPixelsPerUnit();
    Object().SetPose({half, 0}, kNoRotation);
    const Ref<SceneObject> above = Object().GetParent();
    // Dividing by the scale above cancels it: 3 pixels per unit under a parent scaled by 2 gives
    // 1.5.
    Object().SetLocalScale(scale / (above ? above->GetWorldScale() : kOne));
    return {-half / scale, half / scale};
}

}  // namespace fennick
