#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "base/math.h"

namespace fennick {

/// What a PNG or JPEG file says of itself before any of its pixels, read without decoding.
struct PictureHeader {
    enum class Kind { Png, Jpeg };
    Kind kind = Kind::Png;
    /// In pixels, both above zero.
    glm::ivec2 size{0};
};

/// The header of a PNG (its IHDR) or of a JPEG (its first frame marker, of any coding: baseline, progressive,
/// arithmetic, lossless or hierarchical), or why the bytes are neither a PNG nor a JPEG whose size can be known:
/// cut short, a size of zero, or no frame marker before the first scan.
std::variant<PictureHeader, std::string> ReadPictureHeader(std::string_view bytes);

}  // namespace fennick
