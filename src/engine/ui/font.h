#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/system.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct FT_Bitmap_;

namespace fennick {

class Texture;

/// The picture of one character at one size.
struct Glyph {
    /// Null for a character that shows nothing.
    const Texture* texture = nullptr;
    /// In pixels from the pen, which is on the baseline.
    Rect area;
    Rect uv;
};

/// The theme's font. Characters are drawn when first needed, at the size in pixels at which they are shown.
class Font : public System {
public:
    static constexpr int kLargestPixelSize = 320;

    Font();
    ~Font() override;

    /// How far the pen moves, as a fraction of the font size.
    float GetAdvance(char32_t code);
    /// The character's shape, grown all round by `outlinePixels`. It is good for this frame.
    const Glyph& GetGlyph(char32_t code, int pixelSize, float outlinePixels);

private:
    void OnPhase(Phase phase) override;
    Glyph Draw(char32_t code, int pixelSize, int outline);
    Glyph Store(const FT_Bitmap_& bitmap, Vec2 topLeft);
    glm::ivec2 FindRoom(glm::ivec2 size);

    std::string bytes;
    float weight;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    /// The library owns it.
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, float> advances;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;

    std::vector<std::unique_ptr<Texture>> pages;
    /// Where the next glyph goes in the last page, which fills row by row.
    glm::ivec2 cursor{0};
    int rowHeight = 0;
};

}  // namespace fennick
