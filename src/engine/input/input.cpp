/*
 * Answers each question about this frame's input by passing it on to the platform's snapshot, its
 * window or the screens, and keeps no state of its own.
 */
#include "engine/input/input.h"

#include "engine/ui/screens.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace fennick::Input {
namespace {

const InputSnapshot& GetSnapshot() { return Platform::Current().GetInput(); }
Window& GetWindow() { return Platform::Current().GetWindow(); }

}  // namespace

const std::vector<Touch>& GetTouches() { return GetSnapshot().GetTouches(); }
const Touch* FindTouch(int finger) { return GetSnapshot().FindTouch(finger); }
bool IsOverInterface(int finger) { return Screens::IsOverInterface(finger); }
bool HasLetGo(int finger) { return Screens::HasLetGo(finger); }

bool IsHeld(Key key) { return !GetWindow().IsTextInputOn() && GetSnapshot().IsHeld(key); }
bool WasPressed(Key key) { return !GetWindow().IsTextInputOn() && GetSnapshot().WasPressed(key); }

// Asks about the keys through WasPressed, so typing in a field does not count, while a finger that
// comes down in that time still does.
bool WasAnythingPressed() {
    return std::ranges::count(GetTouches(), TouchPhase::Began, &Touch::phase) > 0 ||
           std::ranges::any_of(EnumValues<Key>(), WasPressed);
}

Vec2 GetScreenSize() { return Screens::GetSize(); }
void SetPointerVisible(bool visible) { GetWindow().SetPointerVisible(visible); }
void SetPointerConfined(bool confined) { GetWindow().SetPointerConfined(confined); }

}  // namespace fennick::Input
