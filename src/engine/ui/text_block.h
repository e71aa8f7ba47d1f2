#pragma once

#include "base/geometry.h"
#include "engine/ui/rich_text.h"

namespace fennick {

/// A letter at its place and its final size.
struct SetLetter : Letter {
    Rect GetBox() const;

    /// On the baseline, from the block's top-left corner.
    Vec2 pen;
    float advance = 0;
};

/// Letters set in lines.
struct TextBlock {
    /// Lines break at spaces before `width`, or else inside a word. `align` is 0 for left and 1 for right.
    static TextBlock Set(const std::vector<Letter>& letters, float scale, float width, float align);

    bool FitsIn(Vec2 room) const;

    std::vector<SetLetter> letters;
    Vec2 size;
    bool splitsWord = false;
};

}  // namespace fennick
