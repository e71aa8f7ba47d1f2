/*
 * Disables a touch button for a set time after use. StartCooldown runs a sequence that sets the
 * button's isDisabled flag a frame later, waits for the duration, then clears it. The flag blocks
 * nothing by itself; it works only where the code polling the button reads it.
 */
#include "game/screens/base/button_cooldown.h"

#include "engine/scene/schema.h"
#include "game/screens/base/touch_button.h"

namespace fennick {

CONTENT_TYPE(ButtonCooldown);

void ButtonCooldown::Describe(Schema<ButtonCooldown>& schema) {
    schema.Field("duration", &ButtonCooldown::duration);
    schema.Required("button", &ButtonCooldown::button);
    schema.Operation("StartCooldown", &ButtonCooldown::StartCooldown);
}

Sequence ButtonCooldown::Cooldown() {
    // The press that started it still counts.
    co_await NextFrame();
    button->isDisabled = true;
    co_await Seconds(duration);
    button->isDisabled = false;
}

// Stopping the sequence midway skips its last line, so the flag is cleared here too, or the button
// would stay disabled.
void ButtonCooldown::OnDisable() {
    StopSequences();
    if (button) button->isDisabled = false;
}

}  // namespace fennick
