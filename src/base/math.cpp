/*
 * Builds interpolation, angle and rotation helpers on a few shared parts. Angles wrap through
 * Repeat, and directions go through Normalized, whose zero result marks input too short to have a
 * direction; the rotation builders test for it. Nothing is stored between calls: a spring's state
 * lives in the caller's velocity.
 */
#include "base/math.h"

namespace fennick {
namespace {

constexpr float kTiny = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float size = length(v);
    return size > kTiny ? v / size : Vector(0);
}

// Solves the spring exactly for the whole step instead of adding up small ones, so a long frame
// cannot make it overshoot wildly. From rest, 10 away with smoothSeconds 1, one second leaves (10
// + 20) * e^-2, about 4.1.
template <class Value>
Value Spring(Value from, Value to, Value& velocity, float smoothSeconds, float deltaSeconds) {
    // The lower limit keeps the division finite when smoothSeconds is 0.
    const float stiffness = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-stiffness * deltaSeconds);
    const Value offset = from - to;
    const Value drift = (velocity + offset * stiffness) * deltaSeconds;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

// Switches to up when the input is close to the z axis, where a cross product with forward would
// vanish.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(cross(std::abs(unit.z) < 0.9f ? kForward : kUp, unit)); }

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float period) {
    // Rounding down also wraps negatives: -90 with a period of 360 gives 270.
    const float wrapped = value - std::floor(value / period) * period;
    // Rounding can land a tiny negative value on the period itself, and a zero period gives NaN;
    // both become 0.
    return wrapped >= 0 && wrapped < period ? wrapped : 0;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds) {
    return Spring(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return Spring(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }

Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

Vec2 ClampLength(Vec2 v, float maxLength) { return length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 ClampLength(Vec3 v, float maxLength) { return length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = distance(from, to);
    // The zero test avoids a division by zero when maxStep is negative.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * dot(v, unit);
}

float Angle(Vec3 a, Vec3 b) {
    if (a == kZero || b == kZero) return 0;
    // Needs no unit vectors, since both terms scale alike, and stays accurate near 0 and 180,
    // where an arc cosine would not.
    return glm::degrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return dot(axis, cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the turned forward axis. Near zero it leaves no heading to read yaw
    // from.
    const double level = std::hypot(axes[2].x, axes[2].z);
    glm::dvec3 radians(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 1e-4) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    Vec3 degrees(glm::degrees(radians));
    // Rounding noise just below zero must not read as a full turn.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = std::abs(degrees[axis]) < 1e-4f ? 0 : Repeat(degrees[axis], 360);
    return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    const Vec3 x = Normalized(cross(up, z));
    // With `up` along `forward` there is no sideways axis to build on, so take a direct turn.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const Vec3 axis = Normalized(cross(a, b));
    // The cross product vanishes for equal and for opposite directions, and the dot product tells
    // them apart. Opposite ones get a half turn about any perpendicular.
    if (axis == kZero) return dot(a, b) < 0 ? AngleAxis(180, AnyPerpendicular(a)) : kNoRotation;
    return AngleAxis(Angle(a, b), axis);
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w keeps the angle
    // within 180.
    return glm::degrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // Flipping `to` when the dot product is negative takes the shorter way. The blend is shorter
    // than unit length, hence the normalizing.
    return glm::normalize(from * (1 - t) + to * (dot(from, to) < 0 ? -t : t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float gap = Angle(from, to);
    return gap <= maxDegrees || gap == 0 ? to : Slerp(from, to, maxDegrees / gap);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes means that a point is scaled first, then turned, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace fennick
