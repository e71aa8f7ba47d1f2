/*
 * Reads a marked-up string into styled letters, links and plain text. Parse walks the source from
 * left to right and offers each bracketed piece to OpenTags, which keeps the styles now in force
 * and stamps them on every letter. Colors and sizes are stacks, so closing one brings back the one
 * around it; strike and link are single states. A piece that is refused loses nothing, as its
 * characters are read as ordinary text.
 */
#include "engine/ui/rich_text.h"

#include "base/text.h"
#include "engine/content/content_files.h"

namespace fennick {
namespace {

constexpr float kLargestFontSize = 1000;

/// `character` is as long as `GetCharacterLength` says.
char32_t Decode(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x80 ? lead : U'?';
    // The shift keeps the lead byte's payload bits, and each further byte adds six. For C3 A9 the
    // mask is 0x1f, leaving 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t code = lead & (0x7f >> character.size());
    for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3f);
    return code;
}

std::optional<Color> ReadColor(std::string_view value) {
    // A name in the settings wins; any other value is parsed as a color itself.
    const ContentNode* named = ContentFiles::ReadYaml("settings/colors.yaml").Find(value);
    return Color::Parse(named ? std::string_view(named->AsText()) : value);
}

std::optional<float> ReadSize(std::string_view value, float fontSize) {
    const bool isShare = value.ends_with('%');
    // Cuts off the percent sign if there is one: "150%" at a font size of 36 gives 54. What is not
    // a number counts as 0 and is refused below.
    const std::optional<double> number = ParseNumber(value.substr(0, value.size() - isShare));
    const double size = number.value_or(0) * (isShare ? fontSize / 100 : 1);
    return size > 0 && size <= kLargestFontSize ? std::optional<float>(size) : std::nullopt;
}

template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    // A value that could not be read leaves the stack alone, and the false makes the tag appear as
    // text.
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Pop(std::vector<T>& stack) {
    // A closing tag with nothing to close is still swallowed, not shown.
    if (!stack.empty()) stack.pop_back();
    return true;
}

/// The tags that are open at one place in a text.
class OpenTags {
public:
    explicit OpenTags(float fontSize) : fontSize(fontSize) {}

    /// False when what stood between the brackets is no tag.
    bool Apply(std::string_view tag, std::vector<TextLink>& links) {
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        if (tag == "s" || tag == "/s") {
            struck = tag == "s";
            return true;
        }
        if (tag == "/link") {
            link.reset();
            return true;
        }
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = tag.substr(equals + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        if (name == "color") return Push(colors, ReadColor(value));
        if (name == "size") return Push(sizes, ReadSize(value, fontSize));
        if (name != "link") return false;
        // The index is taken before the entry is added, so it points at the new link. A link
        // opened inside another replaces it, and one closing tag ends both.
        link = links.size();
        links.push_back({std::string(value)});
        return true;
    }

    Letter Style(char32_t code) const {
        return {code, sizes.empty() ? fontSize : sizes.back(),
                colors.empty() ? std::nullopt : std::optional(colors.back()), struck, link};
    }

private:
    float fontSize;
    std::vector<Color> colors;
    std::vector<float> sizes;
    bool struck = false;
    std::optional<size_t> link;
};

}  // namespace

size_t GetCharacterLength(std::string_view text) {
    // Needs at least one byte. ASCII has no leading ones and a continuation byte has one, so both
    // count as length 1.
    const size_t length = std::countl_one(static_cast<unsigned char>(text[0]));
    if (length < 2 || length > 4 || length > text.size()) return 1;
    return std::ranges::all_of(text.substr(1, length - 1), [](char byte) { return (byte & 0xc0) == 0x80; }) ? length
                                                                                                            : 1;
}

RichText RichText::Parse(std::string_view source, float fontSize, bool readTags) {
    RichText result;
    OpenTags tags(fontSize);
    while (!source.empty()) {
        // Stops at a second '<' as well, so in "<3 <s>" the first bracket is plain text and <s> is
        // still read.
        const size_t end = readTags && source[0] == '<' ? source.find_first_of("<>", 1) : std::string_view::npos;
        if (end != std::string_view::npos && source[end] == '>' &&
            tags.Apply(source.substr(1, end - 1), result.links)) {
            source.remove_prefix(end + 1);
            continue;
        }
        const std::string_view character = source.substr(0, GetCharacterLength(source));
        source.remove_prefix(character.size());
        const char32_t code = character == "\t" ? U' ' : Decode(character);
        // Drops the other control characters, so "\r\n" leaves one line break.
        if (code < U' ' && code != U'\n') continue;
        const Letter& letter = result.letters.emplace_back(tags.Style(code));
        // Takes the source bytes: a tab stays a tab here, though its letter is a space.
        result.plain += character;
        if (letter.link) result.links[*letter.link].text += character;
    }
    return result;
}

}  // namespace fennick
