/*
 * Draws characters with FreeType and packs them into texture pages, keeping each result for the
 * next request. GetGlyph looks up a character by code, size and outline; on a miss Draw shapes and
 * rasterises it, and Store copies the pixels into the place that FindRoom gives. Advances are kept
 * apart, as fractions of the font size, so they hold for every size.
 */
#include "engine/ui/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/content/content_files.h"
#include "engine/render/texture.h"
#include "engine/ui/theme.h"

namespace fennick {
namespace {

constexpr int kPagePixels = 1024;
constexpr size_t kMostPages = 4;
/// Clear pixels around each glyph, so that filtering never reaches its neighbours.
constexpr int kGlyphBorderPixels = 1;
/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;

void Check(FT_Error error) {
    if (error) throw Error("the font cannot be used (FreeType error {})", error);
}

}  // namespace

Font::Font()
    : bytes(ContentFiles::ReadBytes(SystemOf<Theme>().fontFile)),
      weight(SystemOf<Theme>().fontWeight),
      library(nullptr, &FT_Done_FreeType) {
    FT_Library made = nullptr;
    Check(FT_Init_FreeType(&made));
    library.reset(made);
    // FreeType reads from this memory without copying it, so `bytes` must outlive the face. It is
    // declared before `library` and therefore destroyed after it.
    Check(FT_New_Memory_Face(made, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face));
}

Font::~Font() = default;

void Font::OnPhase(Phase phase) {
    // Sizes that are no longer shown pile up, most of all while a window is being resized.
    if (phase != Phase::Input || pages.size() <= kMostPages) return;
    // Glyphs point into the pages, so both go together. This happens in the Input phase only,
    // which keeps references from GetGlyph good until then.
    glyphs.clear();
    pages.clear();
}

float Font::GetAdvance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code);
    if (isNew) {
        Check(FT_Load_Char(face, code, FT_LOAD_NO_SCALE));
        // The weight widens the advance as it thickens the shape: 1200 of 2000 units with a weight
        // of 0.02 gives 0.62.
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM + weight;
    }
    return entry->second;
}

const Glyph& Font::GetGlyph(char32_t code, int pixelSize, float outlinePixels) {
    constexpr int kOutlineStep = kSubpixels / 4;
    // Rounded to quarters of a pixel, so that nearly equal outlines share one picture: 1.1 pixels
    // is 70.4 subpixels and becomes 64. It is capped at the font size.
    const int outline =
        RoundToInt(std::min<float>(outlinePixels, pixelSize) * kSubpixels / kOutlineStep) * kOutlineStep;
    const auto [entry, isNew] = glyphs.try_emplace({code, pixelSize, outline});
    if (isNew) entry->second = Draw(code, pixelSize, outline);
    return entry->second;
}

Glyph Font::Draw(char32_t code, int pixelSize, int outline) {
    Check(FT_Set_Pixel_Sizes(face, 0, pixelSize));
    Check(FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
    // A space, for instance, has no points and yields a glyph without a texture.
    if (face->glyph->outline.n_points == 0) return {};
    const int thickening = RoundToInt(weight * pixelSize * kSubpixels);
    FT_Outline_Embolden(&face->glyph->outline, thickening);
    // Emboldening grows the shape upwards, so half is taken back to keep it centred: a weight of
    // 0.03 at 50 pixels is 96 subpixels, moved down by 48.
    FT_Outline_Translate(&face->glyph->outline, 0, -thickening / 2);

    FT_Glyph shape = nullptr;
    Check(FT_Get_Glyph(face->glyph, &shape));
    // FreeType replaces the glyph at each step, so it is the variable that is guarded.
    const std::unique_ptr<FT_Glyph, void (*)(FT_Glyph*)> guard(&shape, [](FT_Glyph* last) { FT_Done_Glyph(*last); });
    if (outline > 0) {
        FT_Stroker stroker = nullptr;
        Check(FT_Stroker_New(library.get(), &stroker));
        FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        const FT_Error error = FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        // Freed before the check, which may throw.
        FT_Stroker_Done(stroker);
        Check(error);
    }
    Check(FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true));
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
    return Store(drawn->bitmap, Vec2(drawn->left, drawn->top));
}

Glyph Font::Store(const FT_Bitmap& bitmap, Vec2 topLeft) {
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.rows) + 2 * kGlyphBorderPixels;
    if (size.x > kPagePixels || size.y > kPagePixels) return {};
    // White throughout, with the coverage in the alpha, so that a tint gives the colour.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size.x) * size.y * 4, 255);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Unsigned on purpose: -1 in the border wraps to a huge number, and one comparison
            // covers both sides.
            const unsigned column = x - kGlyphBorderPixels, row = y - kGlyphBorderPixels;
            const bool inside = column < bitmap.width && row < bitmap.rows;
            rgba[(y * size.x + x) * 4 + 3] = inside ? bitmap.buffer[row * bitmap.pitch + column] : 0;
        }
    }
    const glm::ivec2 corner = FindRoom(size);
    pages.back()->SetPixels(corner, size, rgba);

    // With the top at 30 and 20 rows, size.y is 22 and the bottom is 9, one border pixel below the
    // shape.
    const Vec2 bottomLeft = topLeft + Vec2(-kGlyphBorderPixels, kGlyphBorderPixels - size.y);
    constexpr float kTexel = 1.f / kPagePixels;
    // Rows run downwards in the page, so the bottom of the area takes the larger v.
    return {pages.back().get(),
            {bottomLeft, bottomLeft + Vec2(size)},
            {Vec2(corner.x, corner.y + size.y) * kTexel, Vec2(corner.x + size.x, corner.y) * kTexel}};
}

glm::ivec2 Font::FindRoom(glm::ivec2 size) {
    // A glyph 30 wide at x = 1000 would pass 1024, so it starts a new row below the tallest glyph
    // of this one.
    if (cursor.x + size.x > kPagePixels) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (pages.empty() || cursor.y + size.y > kPagePixels) {
        pages.push_back(Texture::Blank(glm::ivec2(kPagePixels)));
        cursor = {0, 0};
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

}  // namespace fennick
