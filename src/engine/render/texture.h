#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/math.h"
#include "engine/scene/assets.h"

namespace fennick {

/// A picture: content/images/<address> as .svg, .png or .jpg, or pixels made at run time. The uv origin is the top-left
/// corner. It is decoded and handed to GL only when first drawn, so a run that draws nothing pays nothing.
class Texture : public Asset {
public:
    static std::unique_ptr<Texture> Load(const std::string& address);
    /// Transparent at first.
    static std::unique_ptr<Texture> Blank(glm::ivec2 size);

    glm::ivec2 GetSize() const;
    /// Replaces a rectangle with sRGB pixels of straight alpha, four bytes each, top row first.
    void SetPixels(glm::ivec2 corner, glm::ivec2 size, std::span<const std::uint8_t> rgba);
};

}  // namespace fennick
