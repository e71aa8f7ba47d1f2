#pragma once

#include <cstdint>

#include "base/math.h"

/// The game's one random source. The platform seeds it, so the same seed gives the same game.
/// What is only drawn or heard (particles, say) keeps a generator of its own.
namespace fennick::Random {

void Seed(std::uint32_t seed);

/// From `min` up to but excluding `max`; `min` when the range is empty.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
/// A position in a list of this size.
int Index(size_t count);

Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

}  // namespace fennick::Random
