#pragma once

namespace fennick::ScreenKeyboard {

/// Asks for the on-screen keyboard while text input is on, and puts it away after. SDL's text input does that by
/// itself wherever SDL knows the keyboard; a web page holds only a canvas, which no browser types into, so there it
/// focuses a hidden field of the page's, whose typing reaches the window as SDL's own text and keys
/// (screen_keyboard_web.cpp). Called by the window only.
void SetShown(bool shown);

}  // namespace fennick::ScreenKeyboard
