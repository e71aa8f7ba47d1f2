#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace fennick {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }
inline int FloorToInt(double value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(double value) { return static_cast<int>(std::ceil(value)); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, clamped to 0..1.
float InverseLerp(float from, float to, float value);
/// Wraps into 0 up to but excluding `period`.
float Repeat(float value, float period);
float MoveTowards(float from, float to, float maxStep);
/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// A critically damped spring that takes about `smoothSeconds`; it keeps its state in `velocity`.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds);

inline float LengthSquared(Vec2 v) { return dot(v, v); }
inline float LengthSquared(Vec3 v) { return dot(v, v); }
inline float DistanceSquared(Vec3 a, Vec3 b) { return LengthSquared(a - b); }
/// Zero for a vector shorter than 0.00001.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
/// The vector with its height dropped.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// From 0 to 180; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y. Positive yaw (y) turns right and positive pitch (x) looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
/// Each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that faces `forward`; no rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat a, Quat b);
/// The shortest way round; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace fennick
