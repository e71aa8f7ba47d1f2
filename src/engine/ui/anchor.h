#pragma once

#include "base/geometry.h"

namespace fennick {

class ContentNode;

/// A point or a span of a rectangle, in fractions from its bottom-left corner.
struct Anchor {
    /// A name such as `top-left` or `fill`, a point [x, y], or a span [left, bottom, right, top].
    static Anchor FromContent(const ContentNode& node);

    Vec2 min{0.5f};
    Vec2 max{0.5f};
    /// The pivot that suits it: what hangs in a named corner hangs there by its own.
    Vec2 pivot{0.5f};
};

/// Room kept free inside the edges of a rectangle.
struct Insets {
    /// One number, [across, up] or [left, top, right, bottom].
    static Insets FromContent(const ContentNode& node);

    Vec2 GetTotal() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

    float left = 0, top = 0, right = 0, bottom = 0;
};

/// The point at these fractions of a rectangle.
inline Vec2 PointIn(const Rect& rect, Vec2 fractions) { return rect.min + rect.GetSize() * fractions; }

/// The smallest rectangle that holds this one after the transform.
Rect Transformed(const Rect& rect, const Mat4& matrix);

}  // namespace fennick
