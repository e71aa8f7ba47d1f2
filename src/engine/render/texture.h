#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/assets.h"

namespace fennick {

/// Pixels of straight alpha, four bytes each, top row first.
struct Pixels {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;
};

/// A picture: content/images/<address> as .svg, .png or .jpg, or pixels made at run time. The uv origin is the top-left
/// corner. It is decoded and handed to GL only when first drawn, so a run that draws nothing pays nothing.
class Texture : public Asset {
public:
    static std::unique_ptr<Texture> Load(const std::string& address);
    /// Transparent at first.
    static std::unique_ptr<Texture> Blank(glm::ivec2 size);
    /// From the bytes of a PNG, JPEG or SVG file. `name` is for the error when they turn out not to be one.
    static std::unique_ptr<Texture> FromFileBytes(std::string bytes, std::string name);
    /// Painted with these pixels. `name` is for errors.
    static std::unique_ptr<Texture> FromPixels(const Pixels& picture, std::string name);
    /// Decodes a PNG or a JPEG only, shrunk to no more than `largestSide` across when it is larger, keeping its shape.
    /// Bytes of any other kind, broken ones, and ones that state a size too large or none before their pixels raise an
    /// `Error`, and nothing is decoded of those that state no fit size.
    static Pixels DecodePicture(std::string_view bytes, std::string_view name, int largestSide);
    /// The pixels, or else why there are none.
    struct DecodedPicture {
        Pixels pixels;
        std::string error;
    };
    /// Does the work of `DecodePicture` off the main thread, and answers on a later frame if the owner still lives.
    static void DecodePictureLater(std::string bytes, std::string name, int largestSide, const Owner& owner,
                                   std::function<void(DecodedPicture)> done);
    /// A picture from files may state no more than this on either side; a larger one is refused before it is decoded.
    static constexpr int kLargestPictureSide = 4096;
    ~Texture() override;

    glm::ivec2 GetSize() const;
    /// Replaces a rectangle with sRGB pixels of straight alpha, four bytes each, top row first.
    void SetPixels(glm::ivec2 corner, glm::ivec2 extent, std::span<const std::uint8_t> rgba);

    /// For the renderer: decodes, side by side, the large drawings among these that are about to be shown.
    static void DecodeTogether(std::span<const Texture* const> textures);
    /// For the renderer: the GL texture, up to date and bound. Its colours are multiplied by their alpha.
    unsigned Bind() const;
    /// Whether it has smaller copies of itself. Pictures from files do.
    bool HasMipmaps() const { return fromFile; }

private:
    void Decode() const;

    bool fromFile = false;
    mutable std::string fileBytes;
    mutable glm::ivec2 size{0};
    /// A rectangle of premultiplied pixels that GL has not seen yet.
    struct Patch {
        glm::ivec2 corner{0};
        glm::ivec2 size{0};
        std::vector<std::uint8_t> rgba;
    };
    /// Painting after `pending` holds a whole picture's worth merges it into one.
    void MergePending();

    /// A file's picture, decoded and waiting for GL.
    mutable std::vector<std::uint8_t> pixels;
    /// What has been painted since GL last saw it, oldest first. GL keeps the only whole copy of a painted picture.
    mutable std::vector<Patch> pending;
    mutable size_t pendingBytes = 0;
    mutable unsigned handle = 0;
};

}  // namespace fennick
