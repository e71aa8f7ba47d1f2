#pragma once

#include "base/math.h"

/// What the player does with the on-screen controls. A control that is not in the scene reads as untouched.
/// "Down" and "released" hold for the whole of the one frame in which it happened.
namespace fennick::InputManager {

/// Right and forward, no longer than 1.
Vec2 GetMoveInput();
/// In percent of the screen's size. A frame's movement goes to whoever asks first.
Vec2 GetLookInput();

bool GetFireInputDown();
bool GetFireInputReleased();
bool GetFireInput();
bool GetScopeInputDown();
bool GetScopeInputReleased();
bool GetSwitchWeaponInput();
bool GetJumpInputDown();
bool GetReloadInputDown();
bool GetPropInputDown();
/// No control ends a disguise.
inline bool GetUnpropInputDown() { return false; }
bool GetOpenInputDown();
bool GetCloseInputDown();

}  // namespace fennick::InputManager
