#include "base/text.h"

#include <fmt/core.h>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include <locale.h>

namespace fennick {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// A decimal number as `std::from_chars` reads one, which the web's C++ library has for integers alone: an optional
/// minus, digits with an optional point and exponent, and the whole text. strtod also takes white space, a plus and
/// hexadecimal, so those are refused first; it reads in the "C" locale, whatever the program's is.
std::optional<double> ParseDecimal(std::string_view text) {
    if (text.empty() || text.front() == '+' || text.find_first_of(" \t\n\v\f\rxX") != std::string_view::npos) {
        return std::nullopt;
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string copy(text);
    char* end = nullptr;
    const locale_t previous = uselocale(cLocale);
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    // Past the largest double, or so small that it reads as zero; a subnormal one also sets ERANGE, but is kept.
    const bool outOfRange = errno == ERANGE && (value == 0 || !std::isfinite(value));
    uselocale(previous);
    if (outOfRange || end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// The length of the valid UTF-8 sequence at the start of the text, and the character it holds; none when it is not.
std::optional<std::pair<size_t, char32_t>> ReadCharacter(std::string_view text) {
    const auto byte = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return std::pair<size_t, char32_t>{1, lead};
    // The lead byte gives the length and the smallest character that needs it, which rules out overlong forms.
    size_t length = 0;
    char32_t character = 0, smallest = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, character = lead & 0x1fu, smallest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, character = lead & 0x0fu, smallest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, character = lead & 0x07u, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xc0u) != 0x80) return std::nullopt;
        character = character << 6 | (byte(index) & 0x3fu);
    }
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    if (character < smallest || character > 0x10ffff || surrogate) return std::nullopt;
    return std::pair{length, character};
}

}  // namespace

std::string ForLog(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const auto read = ReadCharacter(text);
        if (!read) {
            escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        const auto [length, character] = *read;
        // The controls of both ranges, and the two separators that some readers take for line breaks.
        const bool control =
            character < 0x20 || (character >= 0x7f && character <= 0x9f) || character == 0x2028 || character == 0x2029;
        switch (character) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '\t': escaped += "\\t"; break;
            default:
                if (control) {
                    escaped += fmt::format("\\u{{{:x}}}", static_cast<std::uint32_t>(character));
                } else {
                    escaped += text.substr(0, length);
                }
        }
        text.remove_prefix(length);
    }
    return escaped;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<double> ParseNumber(std::string_view text) { return ParseDecimal(text); }

}  // namespace fennick
