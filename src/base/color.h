/*
 * Holds a colour as four floats and does its arithmetic through Vec4. Results are not clamped, so
 * sums and differences can leave the range of 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

#include "base/math.h"

namespace fennick {

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    static Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    // Alpha takes part as well: the sum of two opaque colours has an alpha of 2.
    Color operator+(Color other) const { return From(ToVec4() + other.ToVec4()); }
    Color operator-(Color other) const { return From(ToVec4() - other.ToVec4()); }
    Color operator*(Color other) const { return From(ToVec4() * other.ToVec4()); }
    // Scales alpha too, so halving an opaque colour also makes it half transparent.
    Color operator*(float factor) const { return From(ToVec4() * factor); }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace fennick
