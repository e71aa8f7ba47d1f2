/*
 * Draws everything from one generator, so an added or dropped draw changes all later results.
 */
#include "base/random.h"

#include <random>

namespace fennick::Random {
namespace {

// The standard fixes this generator's output but not its distributions', so ranges are derived by hand.
std::mt19937 generator;

// Redraws until the point falls inside, which keeps the spread even but uses a varying number of
// draws.
template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Range(-1.f, 1.f);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

void Seed(std::uint32_t seed) { generator.seed(seed); }

int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales a 32-bit draw to the span: 2^31 with a span of 10 gives 5. The 64-bit types hold
    // spans too wide for int.
    return static_cast<int>(min + static_cast<std::int64_t>(generator() * span >> 32));
}

float Range(float min, float max) { return std::lerp(min, max, Value()); }

float Value() {
    // A float holds 24 bits exactly, and dividing by the largest makes 1 reachable.
    constexpr float kLargest24Bits = 0xFFFFFF;
    return static_cast<float>(generator() >> 8) / kLargest24Bits;
}

int Index(size_t count) { return Range(0, static_cast<int>(count)); }

Vec2 InsideUnitCircle() { return InsideUnitBall<Vec2>(); }

Vec3 InsideUnitSphere() { return InsideUnitBall<Vec3>(); }

}  // namespace fennick::Random
