/*
 * Tests, grows and transforms shapes along the axes; shapes that only touch count as overlapping.
 */
#include "base/geometry.h"

namespace fennick {

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Without this an empty box, whose size and centre read as zero, would turn into a point.
    if (IsEmpty()) return *this;
    const Vec3 size = GetSize();
    // Adds up how far each turned edge reaches along every axis.
    const Vec4 reach = glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z;
    return Around(matrix * Vec4(GetCenter(), 1), reach);
}

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

}  // namespace fennick
