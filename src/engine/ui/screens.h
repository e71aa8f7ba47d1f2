#pragma once

#include "engine/ui/shown_element.h"

/// Questions about all of the screen canvases together. Positions are pixels from the bottom-left corner.
namespace fennick::Screens {

/// The layout units that are always on screen. A wider or a taller window shows more.
inline constexpr Vec2 kLayoutSize{1280, 720};

Vec2 GetSize();
float GetPixelsPerUnit();

/// From back to front.
std::vector<ShownElement> GetShown();
/// The control or cover that a finger would land on; null where it would reach the world.
const ShownElement* FindTouched(const std::vector<ShownElement>& shown, Vec2 point);
/// A point where a finger would reach this control. Nothing while it is hidden, covered or in a group that is off.
std::optional<Vec2> FindTouchPoint(const SceneObject& control);
/// Whether this finger came down on a control or a cover, or is over one now. A finger that a control let go of is not.
bool IsOverInterface(int finger);
/// Whether a control that passes drags let go of this finger, which has not been lifted since.
bool HasLetGo(int finger);

}  // namespace fennick::Screens
