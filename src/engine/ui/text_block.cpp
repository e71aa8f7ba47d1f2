/*
 * Breaks letters into lines and gives each its pen position, with y falling below 0 from the top
 * of the block. Set first measures the letters, then stacks the lines, and shifts them sideways
 * last, because alignment needs the width of the longest line.
 */
#include "engine/ui/text_block.h"

#include <span>

#include "engine/ui/font.h"

namespace fennick {
namespace {

// Fractions of the font size. A line is as high as its size, with the capitals in its middle.
constexpr float kAscent = 0.85f;
constexpr float kLineGap = 0.22f;

// Rounding must not break a text that is given just the width it was measured at.
constexpr float kSlackUnits = 0.01f;

using Line = std::span<SetLetter>;

bool IsBlank(const Letter& letter) { return letter.code == U' ' || letter.code == U'\n'; }

/// How many of the letters go on one line. Spaces may hang over its end.
size_t CountLine(Line rest, float width) {
    float used = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        // The newline belongs to the line it ends, so one at the very end of the text adds no
        // empty line.
        if (rest[i].code == U'\n') return i + 1;
        used += rest[i].advance;
        if (IsBlank(rest[i])) {
            lastBreak = i + 1;
        } else if (used > width + kSlackUnits && i > 0) {
            // At least one letter goes on a line even if it is too wide, or the loop in Set would
            // not end.
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return rest.size();
}

}  // namespace

Rect SetLetter::GetBox() const { return {pen + Vec2(0, (kAscent - 1) * size), pen + Vec2(advance, kAscent * size)}; }

TextBlock TextBlock::Set(const std::vector<Letter>& letters, float scale, float width, float align) {
    Font& font = SystemOf<Font>();
    TextBlock block;
    for (const Letter& letter : letters) {
        SetLetter& set = block.letters.emplace_back(SetLetter{letter});
        set.size *= scale;
        set.advance = letter.code == U'\n' ? 0 : font.GetAdvance(letter.code) * set.size;
    }

    std::vector<std::pair<Line, float>> lines;
    // The lines are views into the block's letters, so no letter may be added from here on.
    for (Line rest = block.letters; !rest.empty();) {
        const Line line = rest.first(CountLine(rest, width));
        rest = rest.subspan(line.size());
        block.splitsWord |= !rest.empty() && !IsBlank(line.back());

        const float height = std::ranges::max(line, {}, &Letter::size).size;
        // The gap goes above each line but the first: two lines of size 32 are 32 + 7.04 + 32 =
        // 71.04 high.
        if (!lines.empty()) block.size.y += kLineGap * height;
        Vec2 pen(0, -block.size.y - kAscent * height);
        float length = 0;
        for (SetLetter& letter : line) {
            letter.pen = pen;
            pen.x += letter.advance;
            // Spaces at the end do not count, or they would push a centred line aside.
            if (!IsBlank(letter)) length = pen.x;
        }
        lines.emplace_back(line, length);
        block.size = {std::max(block.size.x, length), block.size.y + height};
    }
    for (const auto& [line, length] : lines) {
        // In a block 100 wide, a line of 60 with an align of 0.5 moves by 20.
        for (SetLetter& letter : line) letter.pen.x += (block.size.x - length) * align;
    }
    return block;
}

bool TextBlock::FitsIn(Vec2 room) const { return size.x <= room.x + kSlackUnits && size.y <= room.y + kSlackUnits; }

}  // namespace fennick
