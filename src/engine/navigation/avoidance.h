#pragma once

#include <memory>
#include <vector>

#include "base/math.h"

class dtObstacleAvoidanceQuery;

namespace fennick {

class NavAgent;

/// An agent as the others see it.
struct Walker {
    const NavAgent* agent = nullptr;
    Vec3 position;
    Vec3 velocity;
    float radius = 0;
    float height = 0;
};

/// Steers walkers round each other.
class Avoidance {
public:
    Avoidance();
    ~Avoidance();

    /// The velocity nearest to `wanted` that keeps clear of the other walkers.
    Vec3 Steer(const Walker& self, Vec3 wanted);

    std::vector<Walker> walkers;

private:
    std::unique_ptr<dtObstacleAvoidanceQuery> query;
};

}  // namespace fennick
