/*
 * Answers questions about the on-screen controls by passing them to the widgets in the scene, and
 * keeps no state of its own. Button queries go through `Ask`, which takes the button and the
 * question as member pointers, so an absent panel or button is handled in one place. The stick and
 * the look pad have their own lookups and read as zero when absent.
 */
#include "game/characters/control/input_manager.h"

#include "engine/input/joystick.h"
#include "game/characters/control/rotation_joystick.h"
#include "game/screens/base/touch_button.h"
#include "game/screens/controls/player_controller.h"

namespace fennick::InputManager {
namespace {

using PanelButton = Ref<TouchButton> PlayerController::*;

bool Ask(PanelButton which, bool (TouchButton::*question)() const) {
    if (!PlayerController::Instance) return false;
    // `which` selects a field of the panel, and the reference in that field may be empty.
    const Ref<TouchButton> button = *PlayerController::Instance.*which;
    return button && (*button.*question)();
}

bool WentDown(PanelButton which) { return Ask(which, &TouchButton::IsPressed); }
bool WentUp(PanelButton which) { return Ask(which, &TouchButton::IsReleased); }

}  // namespace

Vec2 GetMoveInput() {
    const Ref<Joystick> joystick = Joystick::GetInstance();
    return joystick ? joystick->GetInput() : Vec2(0);
}

Vec2 GetLookInput() { return RotationJoystick::Instance ? RotationJoystick::Instance->GetDelta() : Vec2(0); }

bool GetFireInputDown() { return WentDown(&PlayerController::FireButton); }
bool GetFireInputReleased() { return WentUp(&PlayerController::FireButton); }
bool GetFireInput() { return Ask(&PlayerController::FireButton, &TouchButton::IsHold); }
bool GetScopeInputDown() { return WentDown(&PlayerController::ScopeButton); }
bool GetScopeInputReleased() { return WentUp(&PlayerController::ScopeButton); }
bool GetSwitchWeaponInput() { return WentDown(&PlayerController::SwitchWeaponButton); }
bool GetJumpInputDown() { return WentDown(&PlayerController::JumpButton); }
bool GetReloadInputDown() { return WentDown(&PlayerController::ReloadButton); }
bool GetOpenInputDown() { return WentDown(&PlayerController::OpenButton); }
bool GetCloseInputDown() { return WentDown(&PlayerController::CloseButton); }

bool GetPropInputDown() {
    // `WentDown` has to come first: when it is true the panel and the button exist, and the second
    // half dereferences both.
    return WentDown(&PlayerController::PropButton) && !PlayerController::Instance->PropButton->isDisabled;
}

}  // namespace fennick::InputManager
