#pragma once

#include <optional>
#include <string>

#include "base/math.h"

namespace fennick {

/// How a test clip is made.
struct VideoMaking {
    /// What the container says of the pictures' size, when it is to say something else than the truth.
    std::optional<glm::ivec2> stated;
    /// Fast to make at large sizes, and no good to look at.
    bool rough = false;
    /// FFmpeg's name of the encoder.
    std::string encoder = "libx264";
    /// In fragments after an empty movie box, as a stream is written; else one movie box that holds the sample tables.
    bool fragmented = true;
};

/// The bytes of a small clip in MP4, H.264 unless told, whose frames are bands of colour that slide along, 12 a second.
std::string TinyVideo(int width, int height, int frames, const VideoMaking& making = {});

}  // namespace fennick
