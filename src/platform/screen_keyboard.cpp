#include "platform/screen_keyboard.h"

namespace fennick::ScreenKeyboard {

// SDL_StartTextInput shows a phone's keyboard where it has one.
void SetShown(bool /*shown*/) {}

}  // namespace fennick::ScreenKeyboard
