#pragma once

#include <string>

namespace fennick {

/// The bytes of a small MP4 clip whose frames are bands of colour that slide along.
std::string TinyVideo(int width, int height, int frames);

}  // namespace fennick
