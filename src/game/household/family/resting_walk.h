#pragma once

#include <functional>
#include <optional>

#include "base/math.h"

namespace fennick {

class NavAgent;

/// Walks an agent from one point to the next, with a rest at each.
class RestingWalk {
public:
    explicit RestingWalk(float restSeconds) : RestTime(restSeconds) {}

    /// Begins with a rest, unless it has never walked yet.
    void Begin();
    void Update(NavAgent& agent, float walkSpeed, const std::function<Vec3()>& drawPoint);
    bool IsResting() const;

private:
    float RestTime;
    float nextRestTime = 0;
    /// Nothing while it walks.
    std::optional<float> reachDestinationTimeStamp;
};

}  // namespace fennick
