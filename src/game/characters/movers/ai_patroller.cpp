/*
 * Alternates between walking to a random place and resting there. One time stamp carries the
 * state: it holds the moment of arrival during a rest, and the walking marker otherwise. Each step
 * reports moving or standing from that stamp before GetNextPosition may change it, so a change
 * shows one step later.
 */
#include "game/characters/movers/ai_patroller.h"

#include "base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/characters/actor/character.h"

namespace fennick {

AIPatroller::AIPatroller(const Ref<Character>& character) : AIMover(character) {}

void AIPatroller::OnStart() { reachDestinationTimeStamp = Time::GetGameTime(); }

bool AIPatroller::IsResting() const {
    // The marker is tested first, since it is no real time. After an arrival at 12 with a rest of
    // 0.5, this holds up to and including 12.5.
    return reachDestinationTimeStamp != kWalking && Time::GetGameTime() - reachDestinationTimeStamp <= nextRestTime;
}

void AIPatroller::Move() {
    constexpr float kStrollShare = 0.75f;
    Walk(character->GetSpeed() * kStrollShare);
    // Past AIMover's step, which would walk at the character's own speed.
    MoveBehaviour::Move();  // NOLINT(bugprone-parent-virtual-call)
    SetMovingState(!IsResting());
    GetNextPosition();
    CollectAndUseWeapon();
}

Vec3 AIPatroller::GetNextPosition() {
    constexpr float kDoorCheckHeight = 1;
    constexpr float kDoorCheckDistance = 1;
    constexpr float kWayFromDoor = 10;
    constexpr int kLeastTurn = 90, kMostTurn = 270;
    constexpr float kArrivalDistance = 0.5f;

    const SceneObject& body = character->Object();
    const Ray ahead{GetOwnPosition() + kUp * kDoorCheckHeight, body.GetForward()};
    // The door test comes before the arrival and rest checks, so a door within one unit ahead
    // sends the bot off even in the middle of a rest. The turn is at least 90, which never leads
    // further forward.
    if (Physics::CastRay(ahead, kDoorCheckDistance, {LayerMask::Of({"Door"})})) {
        const auto turn = static_cast<float>(Random::Range(kLeastTurn, kMostTurn));
        agent->SetDestination(GetOwnPosition() + Euler(0, turn, 0) * body.GetForward() * kWayFromDoor);
        return agent->GetNextPosition();
    }
    if (!IsNearlyThere(kArrivalDistance)) return agent->GetNextPosition();
    if (reachDestinationTimeStamp == kWalking) {
        reachDestinationTimeStamp = Time::GetGameTime();
        agent->SetDestination(GetOwnPosition());
        return GetOwnPosition();
    }
    if (IsResting()) return GetOwnPosition();

    agent->SetDestination(GetRandomPosition());
    // The length of the next rest is drawn on departure, once, so that IsResting compares against
    // a fixed value instead of a new one at each step.
    nextRestTime = IsRandomRestTime ? Random::Range(0.f, RestTime) : RestTime;
    reachDestinationTimeStamp = kWalking;
    return agent->GetNextPosition();
}

Vec3 AIPatroller::GetRandomPosition() const {
    constexpr int kNearest = 10, kFarthest = 20;
    const auto radius = static_cast<float>(Random::Range(kNearest, kFarthest));
    const Vec2 offset = Random::InsideUnitCircle() * radius;
    const Vec3 here = GetOwnPosition();
    // The circle's second coordinate becomes z, as the ground spans x and z.
    return Navigation::FindNearestPoint(here + Vec3(offset.x, 0, offset.y), radius).value_or(here);
}

}  // namespace fennick
