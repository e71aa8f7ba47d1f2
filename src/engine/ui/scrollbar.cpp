/*
 * Keeps a value from 0 to 1 and slides a handle to match it. A press or drag only changes the
 * value, through SetValue, and Arrange places the handle from it.
 */
#include "engine/ui/scrollbar.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(Scrollbar);

void Scrollbar::Describe(Schema<Scrollbar>& schema) {
    schema.Extends<Widget>();
    schema.Required("handle", &Scrollbar::handle);
    schema.Field("value", &Scrollbar::value);
    schema.Field("onValueChanged", &Scrollbar::onValueChanged);
    schema.Operation("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::SetValue(float newValue) {
    if (std::exchange(value, Clamp01(newValue)) != Clamp01(newValue)) onValueChanged.Raise(value);
}

void Scrollbar::OnPointerDown(const Pointer& pointer) {
    // A press off the handle gets no grip, so the handle's centre goes to the finger.
    grip = handle->Contains(pointer.position) ? handle->GetScreenRect().GetCenter() - pointer.position : Vec2(0);
    OnPointerDrag(pointer);
}

void Scrollbar::OnPointerDrag(const Pointer& pointer) {
    const Vec2 travel = GetTravel();
    if (travel == Vec2(0)) return;
    const Vec2 point = Vec2(Object().PointToLocal({pointer.position + grip, 0})) - GetElement().GetRect().GetCenter();
    // With a travel of 200, a point 50 right of the middle gives 0.5 + 10000 / 40000 = 0.75.
    SetValue(0.5f + dot(point, travel) / LengthSquared(travel));
}

void Scrollbar::Arrange() { handle->SetOffset(GetTravel() * (value - 0.5f)); }

Vec2 Scrollbar::GetTravel() const {
    const Vec2 size = GetElement().GetSize();
    const Vec2 free = glm::max(size - handle->GetSize(), 0.f);
    // Up is positive here, so the way down is negative.
    return size.x >= size.y ? Vec2(free.x, 0) : Vec2(0, -free.y);
}

}  // namespace fennick
