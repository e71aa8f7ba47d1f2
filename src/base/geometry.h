#pragma once

#include "base/math.h"

namespace fennick {

/// A half-line; `direction` has unit length.
struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 GetPoint(float along) const { return origin + direction * along; }
};

/// A box along the axes. It starts empty and grows by `Include`.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 GetCenter() const { return IsEmpty() ? kZero : (min + max) / 2.f; }
    Vec3 GetSize() const { return IsEmpty() ? kZero : max - min; }
    Vec3 GetExtents() const { return GetSize() / 2.f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const;
    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other);
    /// The smallest box that holds this one after the transform.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A rectangle along the axes.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 GetCenter() const { return (min + max) / 2.f; }
    Vec2 GetSize() const { return max - min; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

}  // namespace fennick
