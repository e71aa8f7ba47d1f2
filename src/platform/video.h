#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "base/math.h"

namespace fennick {

/// An MP4 video held in memory, decoded frame by frame on the thread that calls it. It reads the bytes it is given
/// and nothing else: no file, no address, and no other container. In a browser the browser's own decoder plays it on
/// its own clock, once the same checks have passed, and a frame is the picture that it shows at the call.
class VideoClip {
public:
    /// A video for a tile on a phone's screen is made at no more than 1080p, of either shape; larger tracks are refused
    /// from what their container states, before any of their pictures is decoded.
    static constexpr int kLargestSide = 1920;
    static constexpr int kLargestPixels = 1920 * 1080;

    /// Raises an `Error` when the bytes are not an MP4 whose first picture track is H.264 or HEVC of a stated
    /// size within the limits, and decodes. Frames wider or taller than `maxSide` are scaled down to it.
    explicit VideoClip(std::string bytes, int maxSide = 512);
    ~VideoClip();

    glm::ivec2 GetSize() const;
    /// How long the last frame decoded stays.
    double GetFrameSeconds() const;
    /// The frame `advance` frames on as sRGB pixels of straight alpha, top row first; after the last, the first again.
    /// The ones passed over are decoded, as the next ones need them, but not scaled.
    std::span<const std::uint8_t> NextFrame(int advance = 1);

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder;
};

}  // namespace fennick
