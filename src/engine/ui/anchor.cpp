/*
 * Reads anchors and insets from content, where short forms stand for full ones, and computes the
 * bounds of a transformed rectangle.
 */
#include "engine/ui/anchor.h"

#include "engine/scene/values.h"

namespace fennick {
namespace {

// Equal `min` and `max` make a point; where they differ, the anchor spans that axis. `y` is 1 at
// the top.
struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr NamedAnchor kNamedAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
    {"fill-width", {0, 0.5f}, {1, 0.5f}},   {"fill-height", {0.5f, 0}, {0.5f, 1}},
};

bool IsPair(const ContentNode& node) { return node.IsList() && node.AsList().size() == 2; }

}  // namespace

Anchor Anchor::FromContent(const ContentNode& node) {
    // A pair is one point, used for both corners. Lists leave the third member at its default;
    // named anchors set it to the middle.
    if (IsPair(node)) return {ReadValue<Vec2>(node), ReadValue<Vec2>(node)};
    if (node.IsList()) {
        const Vec4 span = ReadValue<Vec4>(node);
        return {{span.x, span.y}, {span.z, span.w}};
    }
    std::string choices;
    for (const auto& [name, min, max] : kNamedAnchors) {
        if (name == node.AsText()) return {min, max, (min + max) / 2.f};
        choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
    }
    node.Fail("'{}' is not one of {}", node.AsText(), choices);
}

Insets Insets::FromContent(const ContentNode& node) {
    // A pair repeats: 8, 4 becomes 8, 4, 8, 4.
    const Vec4 sides = IsPair(node) ? Vec4(ReadValue<Vec2>(node), ReadValue<Vec2>(node)) : ReadValue<Vec4>(node);
    return {sides.x, sides.y, sides.z, sides.w};
}

// Gives the upright box around the result. A 4 by 2 rectangle turned by 90 degrees has a reach of
// (1, 2), so it becomes 2 by 4. There is no division by `w`, so the matrix must be affine.
Rect Transformed(const Rect& rect, const Mat4& matrix) {
    const Vec2 center = matrix * Vec4(rect.GetCenter(), 0, 1);
    const Vec2 half = rect.GetSize() / 2.f;
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

}  // namespace fennick
