/*
 * Sets rich text into a block that fits a rectangle, and paints it letter by letter. SetIn does
 * the work and keeps the result until one of its inputs changes, so code that reads the block or
 * the parsed text has to call it first. Letters are placed from the block's top-left corner, which
 * callers take from the rectangle that SetIn returns. Painting asks the font for glyphs at the
 * size they will have on screen, or at one fixed size when the painter has no pixel scale.
 */
#include "engine/ui/text.h"

#include "engine/scene/schema.h"
#include "engine/ui/font.h"
#include "engine/ui/painter.h"

namespace fennick {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestFontSize = 1;
constexpr float kWorldGlyphPixels = 48;

// Fractions of the font size.
constexpr float kStrikeHeight = 0.3f;
constexpr float kStrikeThickness = 0.1f;
/// The outline is painted once more, lower by this much of its width, so that the letters stand on it.
constexpr float kOutlineDrop = 0.4f;

/// Paints letters from glyphs of the size at which they appear, and on whole pixels while they stand still.
class LetterPainter {
public:
    LetterPainter(const Painter& painter, Vec2 topLeft) : painter(painter), origin(topLeft) {
        if (!painter.pixelsPerUnit) return;
        const Mat4& matrix = painter.look.matrix;
        // This is 1 at the usual size. Growing from 1 to 1.5 thus takes two densities, not a new
        // set of glyphs each frame.
        const float zoom = length(Vec2(matrix[1])) / *painter.pixelsPerUnit;
        // Few sizes serve a text that is being scaled.
        density = *painter.pixelsPerUnit * (zoom > 1.3f ? 2 : 1);
        // Whole pixels make sense only without a turn, a mirroring or a scale that the glyphs do
        // not have, so the matrix columns must be (density, 0) and (0, density).
        snaps = distance(Vec4(Vec2(matrix[0]), Vec2(matrix[1])), Vec4(*density, 0, 0, *density)) < 1e-3f;
        if (snaps) {
            const Vec2 pixel = matrix * Vec4(origin, 0, 1);
            // At a density of 2, a corner at pixel 10.3 moves by -0.15 units, to pixel 10.
            origin += (glm::round(pixel) - pixel) / *density;
        }
    }

    /// `grow` and `drop` are fractions of the font size.
    void Paint(const SetLetter& letter, Color color, float grow = 0, float drop = 0) const {
        if (letter.code == U'\n') return;
        const float wanted = density ? letter.size * *density : kWorldGlyphPixels;
        const int pixelSize = std::clamp(RoundToInt(wanted), 1, Font::kLargestPixelSize);
        // When snapping, one glyph pixel covers exactly one screen pixel, at the price of a
        // slightly different size: 15.2 units at a density of 2 want 30.4 pixels, get 30 and are
        // drawn 15 units high. Otherwise the glyph is stretched to the exact size, as it must be
        // beyond the largest pixel size.
        const float unitsPerPixel = snaps && wanted <= Font::kLargestPixelSize ? 1 / *density : letter.size / pixelSize;
        // The pen and the drop are rounded apart, so the lowered outline is a whole number of
        // pixels below the other one.
        const Vec2 pen = origin + Snap(letter.pen) - Snap({0, drop * letter.size});

        const Glyph& glyph = font.GetGlyph(letter.code, pixelSize, grow * pixelSize);
        painter.Quad(glyph.texture, {pen + glyph.area.min * unitsPerPixel, pen + glyph.area.max * unitsPerPixel},
                     glyph.uv, color);
    }

    void Strike(const SetLetter& letter, Color color) const {
        const Vec2 start = origin + letter.pen + Vec2(0, kStrikeHeight * letter.size);
        const Vec2 half(0, kStrikeThickness * letter.size / 2);
        // The bar is as long as the advance, so the bars of neighbouring letters join into one
        // line.
        if (letter.struck) painter.Fill({start - half, start + half + Vec2(letter.advance, 0)}, color);
    }

private:
    Vec2 Snap(Vec2 offset) const { return snaps ? glm::round(offset * *density) / *density : offset; }

    const Painter& painter;
    Font& font = SystemOf<Font>();
    Vec2 origin;
    /// Glyph pixels in one unit, on a screen.
    std::optional<float> density;
    bool snaps = false;
};

}  // namespace

CONTENT_TYPE(Text);

void Text::Describe(Schema<Text>& schema) {
    schema.Extends<Graphic>();
    schema.Field("text", &Text::text);
    schema.Field("color", &Text::color);
    schema.Field("fontSize", &Text::fontSize);
    schema.Field("minFontSize", &Text::minFontSize);
    schema.Field("align", &Text::align);
    schema.Field("wrap", &Text::wrap);
    schema.Field("rich", &Text::rich);
    schema.Field("hug", &Text::hug);
    schema.Field("cut", &Text::cut);
    schema.Field("outline", &Text::outline);
    schema.Field("outlineWidth", &Text::outlineWidth);
}

const std::string& Text::GetPlainText() {
    // The plain text does not depend on the rectangle; the call is there for the parsing.
    SetIn(GetElement().GetLastRect());
    return parsed.plain;
}

Rect Text::GetTextRect() { return SetIn(GetElement().GetRect()); }

bool Text::Fits() {
    const Rect rect = GetElement().GetRect();
    SetIn(rect);
    return block.FitsIn(rect.GetSize());
}

std::optional<TextLink> Text::FindLink(Vec2 screenPoint) {
    const Vec2 topLeft = PointIn(GetTextRect(), {0, 1});
    const Vec2 point = Vec2(Object().PointToLocal({screenPoint, 0})) - topLeft;
    // These are the letters after any cut, so a link that was cut away cannot be hit.
    for (const SetLetter& letter : block.letters) {
        if (letter.link && letter.GetBox().Contains(point)) return parsed.links[*letter.link];
    }
    return std::nullopt;
}

void Text::Arrange() {
    if (!hug) return;
    const Rect rect = GetElement().GetRect();
    Vec2 size = rect.GetSize();
    const int axis = wrap ? 1 : 0;
    size[axis] = SetIn(rect).GetSize()[axis];
    GetElement().SetSize(size);
}

Rect Text::SetIn(const Rect& rect) {
    Vec2 room = rect.GetSize();
    // Without this, a hugging text would be measured against the size it took last time, and would
    // shrink or be cut instead of growing its element. An infinite room equals itself, so the
    // comparison below still finds it unchanged.
    if (hug) room[wrap ? 1 : 0] = kInfinity;
    Inputs now{text, room, fontSize, minFontSize, align.pivot.x, wrap, rich, cut};
    if (inputs != now) {
        inputs = std::move(now);
        parsed = RichText::Parse(text, fontSize, rich);
        // With sizes 32 and 16 this is 0.5, and the scale goes 1, 0.95, 0.9025 and so on, landing
        // on exactly 0.5 at the fifteenth try at the latest. A smallest size above the font size
        // gives more than 1 and ends the loop after one try.
        const float smallest = std::max(minFontSize, kSmallestFontSize) / fontSize;
        float scale = 1;
        for (;; scale = std::max(scale * kShrinkStep, smallest)) {
            // NOLINTNEXTLINE(bugprone-narrowing-conversions): infinity is a float already
            block = TextBlock::Set(parsed.letters, scale, wrap ? room.x : kInfinity, align.pivot.x);
            // A split word counts as not fitting, so the text shrinks before it breaks a word.
            // Only at the smallest scale is the split accepted.
            if ((block.FitsIn(room) && !block.splitsWord) || scale <= smallest || fontSize <= 0) break;
        }
        if (cut && !block.FitsIn(room)) Cut(room, scale);
    }
    // A block larger than the rectangle makes the difference negative, and it spills over on the
    // sides that the pivot leaves: evenly for 0.5.
    const Vec2 corner = rect.min + (rect.GetSize() - block.size) * align.pivot;
    return {corner, corner + block.size};
}

void Text::Cut(Vec2 room, float scale) {
    if (parsed.letters.empty()) return;
    const auto setStart = [&](size_t count) {
        std::vector<Letter> start(parsed.letters.begin(), parsed.letters.begin() + static_cast<std::ptrdiff_t>(count));
        while (!start.empty() && (start.back().code == U' ' || start.back().code == U'\n')) start.pop_back();
        // The dots look like the last letter taken, or like the first of the text when none is.
        // Sizes are still unscaled here, since Set applies the scale.
        Letter dot{.code = U'.', .size = parsed.letters[count > 0 ? count - 1 : 0].size};
        dot.color = parsed.letters[count > 0 ? count - 1 : 0].color;
        start.insert(start.end(), 3, dot);
        // NOLINTNEXTLINE(bugprone-narrowing-conversions): infinity is a float already
        return TextBlock::Set(start, scale, wrap ? room.x : kInfinity, align.pivot.x);
    };
    // A text from elsewhere may be very long, so the place to cut is halved in on.
    size_t fits = 0;
    // The whole text is known not to fit, and 0 is taken to fit, so the dots stand alone if
    // nothing else does. Of 10 letters it tries 5, then 7 or 2.
    for (size_t tooLong = parsed.letters.size(); tooLong - fits > 1;) {
        const size_t middle = fits + (tooLong - fits) / 2;
        (setStart(middle).FitsIn(room) ? fits : tooLong) = middle;
    }
    // The last start tried may have been too long, so the one that fits is set again.
    block = setStart(fits);
}

void Text::Paint(Painter& painter) {
    if (text.empty() || !painter.Shows(color)) return;
    const LetterPainter letters(painter, PointIn(SetIn(painter.rect), {0, 1}));
    // The outline fades along with the text.
    const Color edge = outline.WithAlpha(outline.a * color.a);
    const auto colorOf = [this](const Letter& letter) {
        return letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    };
    if (painter.Shows(edge)) {
        // All outlines go before all letters, or the outline of one letter would cover its
        // neighbour.
        for (const SetLetter& letter : block.letters) {
            letters.Paint(letter, edge, outlineWidth, outlineWidth * kOutlineDrop);
            letters.Paint(letter, edge, outlineWidth);
        }
    }
    for (const SetLetter& letter : block.letters) letters.Paint(letter, colorOf(letter));
    for (const SetLetter& letter : block.letters) letters.Strike(letter, colorOf(letter));
}

}  // namespace fennick
