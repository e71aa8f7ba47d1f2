// Temporary: stands in for the browser's video decoder until it is built. Every clip is refused.
#include "base/error.h"
#include "platform/video.h"

namespace fennick {

struct VideoClip::Decoder {};

VideoClip::VideoClip(std::string /*bytes*/, int /*maxSide*/) { throw Error("this web build cannot play videos yet"); }

VideoClip::~VideoClip() = default;

glm::ivec2 VideoClip::GetSize() const { return {}; }

double VideoClip::GetFrameSeconds() const { return 0; }

std::span<const std::uint8_t> VideoClip::NextFrame(int /*advance*/) { return {}; }

}  // namespace fennick
