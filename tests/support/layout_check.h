#pragma once

#include <string>
#include <vector>

namespace fennick {

/// What is wrong with the screens at the window's present size. `TestPlayer::CheckLayout` tries three sizes.
std::vector<std::string> ListLayoutFaults();

}  // namespace fennick
