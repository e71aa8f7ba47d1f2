#pragma once

#include "platform/input_snapshot.h"

/// This frame's fingers and keys, whatever they are on. Positions are pixels from the bottom-left corner.
namespace fennick::Input {

/// In the order they came down, with those that end in this frame. The mouse is one of them while its button is down.
const std::vector<Touch>& GetTouches();
const Touch* FindTouch(int finger);
/// Whether the finger came down on a control or a cover, or is over one now. A look pad leaves such a finger alone.
bool IsOverInterface(int finger);
/// Whether a control that floats over the view let go of this finger as it began to slide. A look pad takes it then.
bool HasLetGo(int finger);

// No key counts while the player is typing in a field.
bool IsHeld(Key key);
bool WasPressed(Key key);
/// Whether any finger or key went down in this frame.
bool WasAnythingPressed();

Vec2 GetScreenSize();
/// A hidden pointer still shows while it is moved with no button down, so that it can always find a button.
void SetPointerVisible(bool visible);
/// A confined pointer stays inside the window.
void SetPointerConfined(bool confined);

}  // namespace fennick::Input
