#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "base/math.h"

namespace fennick {

/// An MP4 video held in memory, decoded frame by frame. It reads the bytes it is given and nothing else: no file,
/// no address, and no other container.
class VideoClip {
public:
    /// Raises an `Error` when the bytes are not an MP4 with a picture track that decodes. Frames wider or taller
    /// than `maxSide` are scaled down to it.
    explicit VideoClip(std::string bytes, int maxSide = 512);
    ~VideoClip();

    glm::ivec2 GetSize() const;
    /// How long each frame stays.
    double GetFrameSeconds() const;
    /// The next frame as sRGB pixels of straight alpha, top row first; after the last, the first again.
    std::span<const std::uint8_t> NextFrame();

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder;
};

}  // namespace fennick
