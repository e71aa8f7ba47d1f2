#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace fennick {

/// One character, with what the tags around it say.
struct Letter {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;
    bool struck = false;
    /// Its place in `RichText::links`.
    std::optional<size_t> link;
};

/// What `<link=id>text</link>` marks.
struct TextLink {
    std::string id;
    std::string text;
};

/// A text with its tags read: <color=#rrggbb>, <color=name>, <size=36>, <size=150%>, <s> and <link=id>.
struct RichText {
    /// Any string will do: what is not a well-formed tag is shown as it stands, and bytes that are not UTF-8 as '?'.
    static RichText Parse(std::string_view source, float fontSize, bool readTags = true);

    std::vector<Letter> letters;
    std::vector<TextLink> links;
    /// Without the tags.
    std::string plain;
};

/// How many bytes the first character of a UTF-8 text takes. A stray byte counts as a character.
size_t GetCharacterLength(std::string_view text);

}  // namespace fennick
