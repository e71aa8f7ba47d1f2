/*
 * Finds the touch button for a flag, tells whether it is pressed, and shows or hides it. Button
 * lookups go through GetButton, which gives an empty reference for NONE and for a button that the
 * screen lacks, so its users test the result. currentButton remembers the main button for the
 * one-argument ToggleButton to swap, and the two-argument form leaves it untouched. Movement and
 * look come straight from InputManager.
 */
#include "game/house/input/input_handler.h"

#include "engine/scene/schema.h"
#include "game/characters/control/input_manager.h"
#include "game/screens/base/touch_button.h"

namespace fennick {

CONTENT_TYPE(InputHandler);

void InputHandler::Describe(Schema<InputHandler>& schema) {
    schema.Field("grabButton", &InputHandler::grabButton);
    schema.Field("throwButton", &InputHandler::throwButton);
    schema.Field("attackButton", &InputHandler::attackButton);
    schema.Field("interactButton", &InputHandler::interactButton);
    schema.Field("eatButton", &InputHandler::eatButton);
    schema.Field("digButton", &InputHandler::digButton);
    schema.Field("collectButton", &InputHandler::collectButton);
}

Ref<TouchButton> InputHandler::GetButton(ButtonFlag btnFlag) const {
    switch (btnFlag) {
        case ButtonFlag::GRAB: return grabButton;
        case ButtonFlag::THROW: return throwButton;
        case ButtonFlag::ATTACK: return attackButton;
        case ButtonFlag::INTERACT: return interactButton;
        case ButtonFlag::EAT: return eatButton;
        case ButtonFlag::DIG: return digButton;
        case ButtonFlag::COLLECT: return collectButton;
        default: return nullptr;
    }
}

bool InputHandler::IsPressed(ButtonFlag btnFlag) const {
    const Ref<TouchButton> button = GetButton(btnFlag);
    return button && button->IsPressed();
}

void InputHandler::ToggleButton(ButtonFlag btnFlag) {
    const Ref<TouchButton> button = GetButton(btnFlag);
    // Asking for the main button again changes nothing. The same holds for NONE when there is no
    // main button, as both are then empty.
    if (button == currentButton) return;
    if (currentButton) currentButton->SetActive(false);
    // May become empty, for NONE or a missing button: the old main button is then hidden and none
    // takes its place.
    currentButton = button;
    if (currentButton) currentButton->SetActive(true);
}

void InputHandler::ToggleButton(ButtonFlag btnFlag, bool isOn) {
    if (const Ref<TouchButton> button = GetButton(btnFlag)) button->SetActive(isOn);
}

Vec2 InputHandler::GetMoveInput() const { return InputManager::GetMoveInput(); }

Vec2 InputHandler::GetLookInput() const { return InputManager::GetLookInput(); }

}  // namespace fennick
