#include "game/characters/control/rotation_joystick.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/element.h"

namespace fennick {
namespace {

/// A desktop mouse sweeps many more pixels than a thumb does for the same wish to turn, so its drags count for less.
constexpr float kMouseLookScale = 0.4f;

}  // namespace

CONTENT_TYPE(RotationJoystick);

void RotationJoystick::Describe(Schema<RotationJoystick>& schema) {
    schema.Required("imgRectTransform", &RotationJoystick::imgRectTransform);
    schema.Field("onLook", &RotationJoystick::onLook);
}

Vec2 RotationJoystick::GetDelta() {
    UpdateDelta();
    return delta;
}

void RotationJoystick::UpdateDelta() {
    delta = {0, 0};
    if (!IsRunning()) return;

    // A number comes round again (the mouse always has the same), so one that begins is a new finger.
    const Touch* captured = fingerId ? Input::FindTouch(*fingerId) : nullptr;
    if (captured && captured->phase != TouchPhase::Began) return Follow(*captured);

    Reset();
    for (const Touch& touch : Input::GetTouches()) {
        // The mouse looks from anywhere that is not a control: its hand walks with the keys, not with the stick.
        const bool inPad = touch.finger == kMouseFinger || IsContain(touch.position);
        // A floating button under the view gives up a finger that slides, for the view to turn.
        const bool fresh = touch.phase == TouchPhase::Began || Input::HasLetGo(touch.finger);
        if (!fresh || !inPad) continue;
        if (Input::IsOverInterface(touch.finger)) continue;
        fingerId = touch.finger;
        lastPosition = touch.position;
        return;
    }
}

void RotationJoystick::Follow(const Touch& touch) {
    if (Input::IsOverInterface(touch.finger)) return;
    if (touch.phase == TouchPhase::Ended) Reset();
    if (touch.phase != TouchPhase::Moved) return;

    delta = NormalizeDelta(touch.position - std::exchange(lastPosition, touch.position));
    if (touch.finger == kMouseFinger) delta *= kMouseLookScale;
    if (delta != Vec2(0)) onLook.Raise();
}

bool RotationJoystick::IsContain(Vec2 screenPos) const { return imgRectTransform->Contains(screenPos); }

Vec2 RotationJoystick::NormalizeDelta(Vec2 del) { return del * 100.f / Input::GetScreenSize(); }

}  // namespace fennick
