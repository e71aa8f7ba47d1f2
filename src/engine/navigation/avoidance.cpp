/*
 * Picks a walker's velocity with Detour's obstacle avoidance query, made once and emptied at the
 * start of each call. `Steer` offers it the nearby walkers as moving circles and samples
 * velocities no faster than the wanted speed. With nobody near, the wanted velocity comes back
 * untouched.
 */
#include "engine/navigation/avoidance.h"

#include <recastnavigation/DetourObstacleAvoidance.h>

namespace fennick {
namespace {

constexpr int kMostNeighbours = 8;
constexpr float kNoticeDistance = 7;
constexpr dtObstacleAvoidanceParams kSampling{.velBias = 0.5f,
                                              .weightDesVel = 2,
                                              .weightCurVel = 0.75f,
                                              .weightSide = 0.75f,
                                              .weightToi = 2.5f,
                                              .horizTime = 2,
                                              .gridSize = 0,
                                              .adaptiveDivs = 7,
                                              .adaptiveRings = 2,
                                              .adaptiveDepth = 3};

}  // namespace

Avoidance::Avoidance() : query(std::make_unique<dtObstacleAvoidanceQuery>()) { query->init(kMostNeighbours, 1); }

Avoidance::~Avoidance() = default;

Vec3 Avoidance::Steer(const Walker& self, Vec3 wanted) {
    query->reset();
    for (const Walker& other : walkers) {
        const Vec3 offset = other.position - self.position;
        const bool sameLevel = offset.y < self.height && -offset.y < other.height;
        // Skips the walker itself and anyone on another storey: with both 1.8 tall, a height
        // difference of 2 rules the other out. The distance runs between centres, in plan.
        if (other.agent == self.agent || !sameLevel || length(Flat(offset)) > kNoticeDistance) continue;
        // The actual velocity also stands in for the desired one, as a `Walker` carries no other.
        query->addCircle(&other.position.x, other.radius, &other.velocity.x, &other.velocity.x);
    }
    if (query->getObstacleCircleCount() == 0) return wanted;

    Vec3 steered;
    query->sampleVelocityAdaptive(&self.position.x, self.radius, length(wanted), &self.velocity.x, &wanted.x,
                                  &steered.x, &kSampling);
    return steered;
}

}  // namespace fennick
