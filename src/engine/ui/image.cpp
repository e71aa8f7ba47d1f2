/*
 * Paints a texture or plain colour in one of three ways. Paint settles the area and the part of
 * the texture to show, then hands a partial turn to PaintTurn and a picture with borders to
 * PaintSliced; the rest is a single quad. Straight fills cut the area and the texture by the same
 * fractions, so a plain picture is revealed and not squeezed.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/painter.h"
#include "engine/ui/theme.h"

namespace fennick {
namespace {

Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {PointIn(whole, fractions.min), PointIn(whole, fractions.max)};
}

Rect CenteredPart(const Rect& whole, Vec2 share) { return PartOf(whole, {0.5f - share / 2.f, 0.5f + share / 2.f}); }

Rect GetFilledFractions(ImageFill fill, float amount) {
    switch (fill) {
        case ImageFill::Left: return {{1 - amount, 0}, {1, 1}};
        case ImageFill::Up: return {{0, 0}, {1, amount}};
        case ImageFill::Down: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

/// Where a hand that has made this much of a clockwise turn from the top meets the edge of the unit square.
Vec2 GetEdgePoint(float turns) {
    const Vec2 hand(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the longer component stretches the hand to the edge: an eighth of a turn reaches
    // the corner (1, 1). Negative turns mirror it to the left.
    return 0.5f + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

CONTENT_TYPE(Image);

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Graphic>();
    schema.Field("texture", &Image::texture);
    schema.Field("color", &Image::color);
    schema.Field("fit", &Image::fit);
    schema.Field("fill", &Image::fill);
    schema.Field("fillAmount", &Image::fillAmount);
}

void Image::SizeToTexture() {
    if (texture) GetElement().SetSize(Vec2(texture->GetSize()) * SystemOf<Theme>().unitsPerImagePixel);
}

const Insets* Image::FindBorders() const { return texture ? SystemOf<Theme>().FindBorders(texture->address) : nullptr; }

void Image::Paint(Painter& painter) {
    // Written as a negation so that a NaN amount paints nothing as well.
    if (!(fillAmount > 0) || !painter.Shows(color) || painter.rect.IsEmpty()) return;
    Rect area = painter.rect;
    Rect uv = Painter::kWholeTexture;
    if (texture && fit != ImageFit::Stretch) {
        // A square picture in a 200 by 100 element has a stretch of 2 to 1. Contain then uses the
        // middle half of the element's width, and Cover the middle half of the picture's height.
        const Vec2 stretch = area.GetSize() / Vec2(texture->GetSize());
        if (fit == ImageFit::Contain) area = CenteredPart(area, std::min(stretch.x, stretch.y) / stretch);
        if (fit == ImageFit::Cover) uv = CenteredPart(uv, stretch / std::max(stretch.x, stretch.y));
    }
    const bool turns = fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise;
    // A full turn is the whole picture, so it takes the ordinary path below, where borders count.
    if (turns && fillAmount < 1) return PaintTurn(painter, area, uv);

    const Rect filled = GetFilledFractions(fill, Clamp01(fillAmount));
    if (const Insets* borders = FindBorders()) return PaintSliced(painter, PartOf(area, filled), *borders);
    painter.Quad(texture.Get(), PartOf(area, filled), PartOf(uv, filled), color);
}

void Image::PaintSliced(const Painter& painter, const Rect& area, const Insets& borders) const {
    const Vec2 pixels = texture->GetSize();
    const Vec2 total = borders.GetTotal();
    // The corners keep their shape in an element that is too small for them, and in a strip with ends only.
    const Vec2 room = painter.rect.GetSize() / glm::max(total, 1.f);
    // With borders at the left and right only, the picture's height is fitted to the element: 60
    // pixels in 30 units gives 0.5.
    const float wanted = total.y > 0 ? SystemOf<Theme>().unitsPerImagePixel : painter.rect.GetSize().y / pixels.y;
    // The filled part limits each axis by itself, so the cuts cannot cross: borders of 40 pixels
    // in a strip filled to 10 units are drawn at 0.25 or less.
    const Vec2 scale = glm::min(Vec2(std::min({wanted, room.x, room.y})), area.GetSize() / glm::max(total, 1.f));

    const Vec2 low(borders.left, borders.bottom);
    const Vec2 high(borders.right, borders.top);
    const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    // These match `cuts` line by line, so each of the nine cells shows its own part of the
    // texture.
    const Vec2 fractions[] = {Vec2(0), low / pixels, 1.f - high / pixels, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const Vec2* lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            painter.Quad(texture.Get(), cell(cuts), PartOf(Painter::kWholeTexture, cell(fractions)), color);
        }
    }
}

void Image::PaintTurn(const Painter& painter, const Rect& area, const Rect& uv) const {
    const auto corner = [&](Vec2 point) { return painter.Vertex(PointIn(area, point), PointIn(uv, point), color); };
    const float way = fill == ImageFill::Clockwise ? 1 : -1;
    // The square's corners lie at odd eighths of a turn, so with this step no triangle cuts across
    // one. An amount of 0.3 makes two full pieces and one from 0.25 to 0.3.
    constexpr float kEighth = 1.f / 8;
    for (int piece = 0; static_cast<float>(piece) * kEighth < fillAmount; ++piece) {
        const float from = static_cast<float>(piece) * kEighth;
        const float to = std::min(from + kEighth, fillAmount);
        painter.mesh.AddTriangle(
            texture.Get(), {corner(Vec2(0.5f)), corner(GetEdgePoint(way * from)), corner(GetEdgePoint(way * to))});
    }
}

}  // namespace fennick
