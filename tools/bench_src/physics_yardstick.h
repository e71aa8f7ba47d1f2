#pragma once

#include <functional>

namespace fennick {

/// The yardstick P. Sets 300 boxes on a floor in a bare Bullet world; each call of the result is one step with all of
/// them awake.
std::function<void()> MakePhysicsYardstick();

}  // namespace fennick
