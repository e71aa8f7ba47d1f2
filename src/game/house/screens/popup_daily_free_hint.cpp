/*
 * Wires the confirm button, which plays the click sound and hides the popup directly; the popup
 * takes no turn in the popup queue, so it has none to give up.
 */
#include "game/house/screens/popup_daily_free_hint.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "game/house/sound/sound_controller.h"

namespace fennick {

CONTENT_TYPE(PopupDailyFreeHint);

void PopupDailyFreeHint::Describe(Schema<PopupDailyFreeHint>& schema) {
    schema.Required("btnConfirm", &PopupDailyFreeHint::btnConfirm);
}

void PopupDailyFreeHint::OnFirstFrame() {
    btnConfirm->onClick.Add(this, [this] {
        SoundController::Instance->PlaySoundButton();
        Toggle(false);
    });
}

}  // namespace fennick
