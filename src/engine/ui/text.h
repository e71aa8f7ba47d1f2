#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_block.h"

namespace fennick {

/// Outlined rich text in the theme's font. It shrinks to fit its rectangle.
class Text : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    /// What a reader sees: the text without its tags, whole even where it is cut.
    const std::string& GetPlainText();
    /// The part of the element's own space that the letters take.
    Rect GetTextRect();
    /// False when it spills out of its rectangle even at its smallest.
    bool Fits();
    std::optional<TextLink> FindLink(Vec2 screenPoint);

    std::string text;
    Color color;
    float fontSize = 32;
    float minFontSize = 16;
    Anchor align;
    bool wrap = false;
    /// When false, tags are shown as they stand: for what the player has typed.
    bool rich = true;
    /// Makes the element as large as the text: as wide, or as high when it wraps.
    bool hug = false;
    /// When even the smallest size spills over, the end gives way to an ellipsis: for texts that come from elsewhere.
    bool cut = false;
    /// No outline while it is clear.
    Color outline = kClear;
    /// A fraction of the font size.
    float outlineWidth = 0.125f;

private:
    /// All that the block depends on.
    struct Inputs {
        bool operator==(const Inputs&) const = default;

        std::string text;
        Vec2 room;
        float fontSize, minFontSize, align;
        bool wrap, rich, cut;
    };

    void Arrange() override;
    void Paint(Painter& painter) override;
    /// Brings the block up to date for this rectangle, and returns where it lies.
    Rect SetIn(const Rect& rect);
    /// Sets the longest start of the text that fits with an ellipsis after it.
    void Cut(Vec2 room, float scale);

    std::optional<Inputs> inputs;
    RichText parsed;
    TextBlock block;
};

}  // namespace fennick
