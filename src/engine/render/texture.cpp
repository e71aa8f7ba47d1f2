/*
 * Holds pictures on their way from files or memory to GL, and puts off each costly step until it
 * is needed. A texture from a file keeps its encoded bytes and the size they state; decoding swaps
 * the bytes for premultiplied pixels, and the first bind uploads those with mipmaps and frees
 * them. A blank texture is painted through patches, which wait in a list until the next bind sends
 * them in order. Pictures for `DecodePicture` take another path, where the header is checked
 * before any pixel is decoded.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <array>
#include <bit>
#include <cmath>
#include <future>

#include "base/text.h"
#include "engine/content/content_files.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/picture_header.h"
#include "platform/background.h"
#include "platform/threads.h"

namespace fennick {
namespace {

constexpr size_t kChannels = 4;

using Image = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The size that a file states in whole pixels, which is far cheaper to find than its picture. Otherwise zero.
glm::ivec2 FindStatedSize(std::string_view file) {
    if (const auto header = ReadPictureHeader(file); const auto* found = std::get_if<PictureHeader>(&header))
        return found->size;

    // Anything else is taken for an SVG if its tag opens within the first 512 bytes.
    const size_t start = file.substr(0, 512).find("<svg");
    if (start == std::string_view::npos) return {0, 0};
    const std::string_view tag = file.substr(start, file.find('>', start) - start);
    const auto read = [tag](std::string_view lead) {
        const size_t found = tag.find(lead);
        if (found == std::string_view::npos) return 0;
        const std::string_view value = tag.substr(found + lead.size());
        return ParseInt(value.substr(0, value.find('"'))).value_or(0);
    };
    // The leading space keeps `stroke-width="2"` from being read as the width.
    const glm::ivec2 size{read(" width=\""), read(" height=\"")};
    // One side alone is no use: an SVG with only a width counts as unstated, and `GetSize` has to
    // decode it.
    return size.x > 0 && size.y > 0 ? size : glm::ivec2(0);
}

/// Filtering straight alpha would bleed the colour of clear pixels into every edge.
void CopyPremultiplied(const std::uint8_t* from, int count, std::uint8_t* to) {
    for (; count > 0; --count, from += kChannels, to += kChannels) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
        to[3] = from[3];
    }
}

/// Gives the bound texture a picture and all its smaller copies. `glGenerateMipmap` would have a software rasteriser
/// compile a shader for the job, which takes longer than many frames.
void UploadWithMipmaps(glm::ivec2 size, std::uint8_t* rgba) {
    // Enough levels to bring the longer side down to one pixel. A side of 300 has 9: 300, 150, 75,
    // 37, 18, 9, 4, 2 and 1.
    const int levels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    // This surface borrows the caller's pixels without copying them, so they must last until the
    // first halving is done.
    Image image(SDL_CreateRGBSurfaceWithFormatFrom(rgba, size.x, size.y, 0, size.x * static_cast<int>(kChannels),
                                                   SDL_PIXELFORMAT_RGBA32),
                &SDL_FreeSurface);
    for (int level = 0; image && level < levels; ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image->pixels);
        // The shorter side stops at one while the longer goes on halving, as GL expects of each
        // level.
        size = glm::max(size / 2, 1);
        Image half(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
        if (half) SDL_SoftStretchLinear(image.get(), nullptr, half.get(), nullptr);
        image = std::move(half);
    }
}

}  // namespace

// The order of the extensions decides when several files share an address: an SVG wins over a PNG,
// and a PNG over a JPEG.
std::unique_ptr<Texture> Texture::Load(const std::string& address) {
    for (const char* extension : {".svg", ".png", ".jpg"}) {
        const std::string file = "images/" + address + extension;
        if (ContentFiles::Exists(file)) return FromFileBytes(ContentFiles::ReadBytes(file), file);
    }
    throw Error("there is no image '{}'", address);
}

std::unique_ptr<Texture> Texture::Blank(glm::ivec2 size) {
    // A width of zero is how `GetSize` recognises a picture not yet measured, so a blank one must
    // never have it.
    if (size.x <= 0 || size.y <= 0) throw Error("a texture cannot be {} by {}", size.x, size.y);
    auto texture = std::make_unique<Texture>();
    texture->size = size;
    return texture;
}

// Nothing is decoded here, so broken bytes go unnoticed until the size or the texture is first
// needed. Only empty ones are refused at once.
std::unique_ptr<Texture> Texture::FromFileBytes(std::string bytes, std::string name) {
    if (bytes.empty()) throw Error("{} is empty", name);
    auto texture = std::make_unique<Texture>();
    texture->address = std::move(name);
    texture->fromFile = true;
    texture->size = FindStatedSize(bytes);
    texture->fileBytes = std::move(bytes);
    return texture;
}

std::unique_ptr<Texture> Texture::FromPixels(const Pixels& picture, std::string name) {
    std::unique_ptr<Texture> texture = Blank(picture.size);
    texture->address = std::move(name);
    texture->SetPixels({0, 0}, picture.size, picture.rgba);
    return texture;
}

// The job owns its bytes and name, so the caller's may go. An `Error` is turned into text inside
// the job, and `done` receives it in the same type as a picture.
void Texture::DecodePictureLater(std::string bytes, std::string name, int largestSide, const Owner& owner,
                                 std::function<void(DecodedPicture)> done) {
    Background::Run<DecodedPicture>(
        owner,
        [bytes = std::move(bytes), name = std::move(name), largestSide] {
            try {
                return DecodedPicture{.pixels = DecodePicture(bytes, name, largestSide)};
            } catch (const Error& error) {
                return DecodedPicture{.error = error.what()};
            }
        },
        std::move(done));
}

Pixels Texture::DecodePicture(std::string_view bytes, std::string_view name, int largestSide) {
    // A small file can state a vast picture; its header is read first so that decoding it cannot exhaust memory, and
    // a file whose size cannot be known without decoding it is not decoded at all.
    const auto read = ReadPictureHeader(bytes);
    if (const auto* reason = std::get_if<std::string>(&read)) throw Error("the image {} is refused: {}", name, *reason);
    const PictureHeader& header = std::get<PictureHeader>(read);
    const glm::ivec2 stated = header.size;
    if (stated.x > kLargestPictureSide || stated.y > kLargestPictureSide) {
        throw Error("the image {} is too large: {} by {} pixels", name, stated.x, stated.y);
    }
    // A limit of zero or less is treated as one pixel, which also keeps the target's sides above
    // zero.
    const int side = std::max(1, largestSide);
    const int larger = std::max(stated.x, stated.y);
    // The longer side shrinks to the limit and the other keeps the proportion: 4000 by 3000 with a
    // limit of 1024 becomes 1024 by 768. At a limit of 100, 2000 by 1 would round down to no
    // height, so it is held at one. A smaller picture is never enlarged.
    const glm::ivec2 shrunk = larger <= side ? stated : glm::max(glm::ivec2(1), stated * side / larger);
    try {
        return DecodeShrunk(bytes, header, shrunk);
    } catch (const Error& error) {
        throw Error("the image {} cannot be read: {}", name, error.what());
    }
}

Texture::~Texture() {
    if (handle) glDeleteTextures(1, &handle);
}

// For a file that states no size this decodes the whole picture, and throws if that fails. Later
// calls then get the one clear pixel's size.
glm::ivec2 Texture::GetSize() const {
    if (size.x == 0) Decode();
    return size;
}

void Texture::SetPixels(glm::ivec2 corner, glm::ivec2 extent, std::span<const std::uint8_t> rgba) {
    if (fromFile) throw Error("the picture {} cannot be painted on", address);
    const glm::ivec2 end = corner + extent;
    // The span may be longer than the patch needs, but not shorter.
    if (std::min({corner.x, corner.y, extent.x, extent.y}) < 0 || end.x > size.x || end.y > size.y ||
        rgba.size() < kChannels * extent.x * extent.y) {
        throw Error("{} by {} pixels do not fit a texture at {}, {}", extent.x, extent.y, corner.x, corner.y);
    }
    if (extent.x == 0 || extent.y == 0) return;
    // A new whole picture, such as a video's next frame, hides whatever GL has not seen yet.
    if (extent == size) {
        pending.clear();
        pendingBytes = 0;
    }
    Patch& patch =
        pending.emplace_back(Patch{corner, extent, std::vector<std::uint8_t>(kChannels * extent.x * extent.y)});
    CopyPremultiplied(rgba.data(), extent.x * extent.y, patch.rgba.data());
    pendingBytes += patch.rgba.size();
    if (pending.size() > 1 && pendingBytes > kChannels * size.x * size.y) MergePending();
}

void Texture::MergePending() {
    Patch whole{{0, 0}, size, std::vector<std::uint8_t>(kChannels * size.x * size.y)};
    for (const Patch& patch : pending) {
        for (int row = 0; row < patch.size.y; ++row) {
            std::ranges::copy_n(&patch.rgba[kChannels * row * patch.size.x], kChannels * patch.size.x,
                                &whole.rgba[kChannels * ((patch.corner.y + row) * size.x + patch.corner.x)]);
        }
    }
    pending.clear();
    pendingBytes = whole.rgba.size();
    pending.push_back(std::move(whole));
}

void Texture::Decode() const {
    // Taking the bytes out marks the texture as decoded, even if what follows fails, so no second
    // attempt is made. The local copy must live until the image is loaded, because SDL reads from
    // it in place.
    const std::string bytes = std::exchange(fileBytes, {});
    Image image(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), &SDL_FreeSurface);
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        // A failed conversion leaves a null here, which the next check catches along with a failed
        // load.
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!image || image->w == 0 || image->h == 0) {
        // It is reported once, and is one clear pixel from here on.
        size = {1, 1};
        throw Error("the image {} cannot be read: {}", address, IMG_GetError());
    }
    // The decoded size replaces the stated one, so the two cannot disagree at upload.
    size = {image->w, image->h};
    pixels.resize(kChannels * size.x * size.y);
    for (int row = 0; row < size.y; ++row) {
        // Rows are copied one by one because SDL may pad them: the pitch can exceed four bytes a
        // pixel.
        const auto* source = static_cast<const std::uint8_t*>(image->pixels) + std::ptrdiff_t{row} * image->pitch;
        CopyPremultiplied(source, size.x, &pixels[kChannels * row * size.x]);
    }
}

// Decodes the large pictures among these before they are bound, side by side where threads exist.
// Small ones, and those of unstated size, are left for `Bind`.
void Texture::DecodeTogether(std::span<const Texture* const> textures) {
    constexpr double kPixelsWorthAThread = 500'000;
    std::vector<const Texture*> large;
    for (const Texture* texture : textures) {
        // A texture listed twice must get one job only, as two would write to the same pixels at
        // once.
        if (!texture || texture->fileBytes.empty() || std::ranges::count(large, texture) > 0) continue;
        // 1000 by 500 just qualifies; 800 by 600, at 480,000 pixels, does not.
        if (static_cast<double>(texture->size.x) * texture->size.y >= kPixelsWorthAThread) large.push_back(texture);
    }
    // The first is decoded on this thread, when it is waited for; without threads, each of them is, in turn.
    const auto others = Threads::AreAvailable() ? std::launch::async : std::launch::deferred;
    std::vector<std::future<void>> jobs;
    jobs.reserve(large.size());
    for (const Texture* texture : large) {
        jobs.push_back(std::async(jobs.empty() ? std::launch::deferred : others, &Texture::Decode, texture));
    }
    // `get` throws here whatever the job threw, so a failure surfaces on this thread, under the
    // lifeline of the texture it belongs to.
    for (size_t i = 0; i < jobs.size(); ++i) Guarded(large[i]->GetLifeline(), [&] { jobs[i].get(); });
}

// Needs a current GL context. The first call creates the GL texture; later ones bind it and send
// only what was painted since.
unsigned Texture::Bind() const {
    if (handle) {
        glBindTexture(GL_TEXTURE_2D, handle);
    } else {
        // No bytes are left if `GetSize` or `DecodeTogether` has decoded the file already.
        if (!fileBytes.empty()) Guarded(GetLifeline(), [this] { Decode(); });
        glGenTextures(1, &handle);
        glBindTexture(GL_TEXTURE_2D, handle);
        if (fromFile) {
            // Changes nothing after a successful decode. After a failed one it supplies the four
            // zero bytes of the single clear pixel.
            pixels.resize(kChannels * size.x * size.y);
            UploadWithMipmaps(size, pixels.data());
            // Assigning a new vector gives the memory back, which `clear` would not.
            pixels = std::vector<std::uint8_t>();
        } else {
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
            // Storage starts undefined; what is not painted is clear. A band at a time keeps this small.
            constexpr int kRowsAtOnce = 64;
            const std::vector<std::uint8_t> clear(kChannels * size.x * std::min(size.y, kRowsAtOnce));
            // A texture 150 rows high is cleared in bands of 64, 64 and 22.
            for (int row = 0; row < size.y; row += kRowsAtOnce) {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, size.x, std::min(kRowsAtOnce, size.y - row), GL_RGBA,
                                GL_UNSIGNED_BYTE, clear.data());
            }
        }
    }
    // Oldest first, so that where patches overlap the latest paint shows.
    for (const Patch& patch : pending) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.size.x, patch.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.rgba.data());
    }
    pending = std::vector<Patch>();
    pendingBytes = 0;
    return handle;
}

}  // namespace fennick
