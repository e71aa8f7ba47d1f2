#pragma once

#include <string_view>

#include "engine/render/picture_header.h"
#include "engine/render/texture.h"

namespace fennick {

/// Decodes a PNG or a JPEG whose header has been read and found fit, a row at a time, and shrinks it on the way to
/// `target`, which is no larger than the size it states: each pixel is the mean of those under it, weighted by alpha
/// so that clear ones bring no colour. A large JPEG is decoded at a half, a quarter or an eighth of its size where
/// that is still no smaller than `target`. Bytes that turn out broken raise an `Error`.
Pixels DecodeShrunk(std::string_view bytes, const PictureHeader& header, glm::ivec2 target);

}  // namespace fennick
