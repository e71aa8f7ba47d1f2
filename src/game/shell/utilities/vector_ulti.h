#pragma once

#include <optional>
#include <string>

#include "base/math.h"

/// Vector conversions. Angles are degrees on the ground plane: 0 along +x and 90 along +z.
namespace fennick::VectorUlti {

Vec3 GetVectorFromAngle(float angle);
/// From 0 up to 360; 0 for a zero direction.
float GetAngleFromVector(Vec3 dir);

/// Replaces the components that are given: `Set(position, {}, 0)` drops the height.
inline Vec3 Set(Vec3 v, std::optional<float> x = {}, std::optional<float> y = {}, std::optional<float> z = {}) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}
inline Vec2 Set(Vec2 v, std::optional<float> x = {}, std::optional<float> y = {}) {
    return {x.value_or(v.x), y.value_or(v.y)};
}

/// For a log line: "(1.00, 2.50, -3.00)".
std::string ToText(Vec3 v);

inline Vec3 Move(Vec3 v, Vec3 direction) { return v + direction; }
inline Vec2 ToVectorXZ(Vec3 v) { return {v.x, v.z}; }
inline Vec3 ToVectorXZ(Vec2 v) { return {v.x, 0, v.y}; }

}  // namespace fennick::VectorUlti
