/*
 * Alternates between walking and resting with one optional time stamp: set means arrived, empty
 * means under way. Update must run repeatedly, since it stops the agent at one call and sends it
 * on at a later one.
 */
#include "game/household/family/resting_walk.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"

namespace fennick {

void RestingWalk::Begin() { reachDestinationTimeStamp = Time::GetGameTime(); }

void RestingWalk::Update(NavAgent& agent, float walkSpeed, const std::function<Vec3()>& drawPoint) {
    constexpr float kArrivalDistance = 0.5f;
    agent.speed = IsResting() ? 0 : walkSpeed;
    if (agent.GetRemainingDistance() > kArrivalDistance) return;
    if (!reachDestinationTimeStamp) {
        reachDestinationTimeStamp = Time::GetGameTime();
        agent.SetDestination(agent.GetPosition());
    } else if (!IsResting()) {
        agent.SetDestination(drawPoint());
        reachDestinationTimeStamp.reset();
        // Until this first runs the rest length is 0, so Begin's rest ends once game time
        // advances.
        nextRestTime = RestTime;
    }
}

bool RestingWalk::IsResting() const {
    return reachDestinationTimeStamp && Time::GetGameTime() - *reachDestinationTimeStamp <= nextRestTime;
}

}  // namespace fennick
