/*
 * Reads hex text into a colour, one channel per step, and gives nothing when the text is
 * malformed.
 */
#include "base/color.h"

#include <charconv>

namespace fennick {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    const size_t digits = text.size() == 3 ? 1 : 2;
    // Starting from 1 leaves alpha opaque when the text has none.
    Vec4 channels(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits)
            return std::nullopt;
        // "#f80" gives green 8 / 15, the same 0.533 as 0x88 / 255.
        channels[channel] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    return From(channels);
}

}  // namespace fennick
