#pragma once

#include <string>
#include <string_view>

#include "base/math.h"

namespace fennick {

/// What an MP4 states of its first picture track in its own boxes, read without decoding anything.
struct VideoTrack {
    enum class Coding { H264, Hevc };
    Coding coding = Coding::H264;
    /// The size in the track's sample entry.
    glm::ivec2 stated{0};
    /// The size of the pictures after cropping, from the sequence parameter set in the track's decoder configuration.
    glm::ivec2 coded{0};
    /// How long the first frame stays; 0 when the boxes do not say.
    double frameSeconds = 0;
    /// The coding as a `codecs` parameter of a media type names it, such as "avc1.64001f".
    std::string codecs;
};

/// Raises an `Error` when the bytes are not an MP4 whose first picture track is H.264 or HEVC, with a decoder
/// configuration that holds a sequence parameter set, and a stated and a coded size within `VideoClip`'s limits. Reads
/// only the boxes that it needs, each within the one that holds it, so that no size or count in the file makes it read
/// outside the bytes or loop for long.
VideoTrack ReadVideoTrack(std::string_view bytes);

}  // namespace fennick
