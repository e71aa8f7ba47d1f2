/*
 * Turns pointer callbacks into click and release events and into state that can be polled. Pointer
 * calls change the hold flag at once, and OnAfterFrame then copies it into the previous-frame
 * flag, so a press or a release is a frame in which the two differ.
 */
#include "game/screens/base/touch_button.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace fennick {

CONTENT_TYPE(TouchButton);

void TouchButton::Describe(Schema<TouchButton>& schema) {
    schema.Extends<Widget>();
    schema.Field("isDisabled", &TouchButton::isDisabled);
    schema.Field("targetImage", &TouchButton::targetImage);
    schema.Field("normalColor", &TouchButton::normalColor);
    schema.Field("pressedColor", &TouchButton::pressedColor);
    schema.Field("onClick", &TouchButton::onClick);
    schema.Field("onReleased", &TouchButton::onReleased);
}

void TouchButton::OnPointerDown(const Pointer& eventData) {
    touchID = eventData.finger;
    m_buttonIsHold = true;
    Tint(pressedColor);
    onClick.Raise();
}

void TouchButton::OnPointerUp(const Pointer& eventData) {
    // The hold follows the finger that came down last; lifting another one leaves it in place.
    if (eventData.finger == touchID) {
        m_buttonIsHold = false;
        touchID = kNoTouch;
    }
    Tint(normalColor);
    onReleased.Raise();
}

void TouchButton::LetGo() {
    // Clearing both flags together keeps IsPressed and IsReleased false, so enabling or disabling
    // never looks like a tap.
    m_buttonIsHold = m_buttonWasHold = false;
    touchID = kNoTouch;
}

void TouchButton::Tint(Color color) const {
    if (targetImage) targetImage->color = color;
}

}  // namespace fennick
