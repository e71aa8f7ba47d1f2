/*
 * Closes the introduction card in favour of the lesson in moving, and hides tutorial overlays at a
 * touch.
 */
#include "game/house/screens/ui_tutorial.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "game/house/sound/sound_controller.h"

namespace fennick {

CONTENT_TYPE(UiIntroduce);
CONTENT_TYPE(UiTutorial);

void UiIntroduce::Describe(Schema<UiIntroduce>& schema) {
    schema.Extends<HouseCard>();
    schema.Required("btnClose", &UiIntroduce::btnClose);
    schema.Required("moveTut", &UiIntroduce::moveTut);
}

void UiIntroduce::OnFirstFrame() {
    btnClose->onClick.Add(this, [this] {
        SoundController::Instance->PlaySoundButton();
        Dismiss();
        // Comes after Dismiss, so the lesson appears once the card has been told to go.
        moveTut->SetActive(true);
    });
}

void UiTutorial::Describe(Schema<UiTutorial>& schema) {
    schema.Field("isOneClickOff", &UiTutorial::isOneClickOff);
    schema.Operation("Toggle", &UiTutorial::Toggle);
}

void UiTutorial::OnFrame() {
    const std::vector<Touch>& touches = Input::GetTouches();
    // Looks at the first touch alone, and only in the frame where it begins, so a finger that was
    // already down doesn't hide the overlay.
    if (isOneClickOff && !touches.empty() && touches.front().phase == TouchPhase::Began) Toggle(false);
}

}  // namespace fennick
