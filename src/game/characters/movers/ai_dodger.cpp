/*
 * Sends a bot one side-step away when it has a target and its agent is within half a unit of its
 * goal. The side is the target's right or left, not the bot's own, and clearing the target keeps
 * later steps on the chosen path.
 */
#include "game/characters/movers/ai_dodger.h"

#include "base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/characters/actor/character.h"

namespace fennick {

void AIDodger::Move() {
    AIMover::Move();
    GetNextPosition();
}

Vec3 AIDodger::GetNextPosition() {
    constexpr float kArrivalDistance = 0.5f;
    constexpr float kStep = 3;
    constexpr float kNearSearch = 5;
    constexpr float kFarSearch = 20;
    if (!Target || !IsNearlyThere(kArrivalDistance)) return agent->GetNextPosition();

    SetRunning();
    const Vec3 side = Target->Object().GetRight() * (Random::Range(0, 2) == 0 ? kStep : -kStep);
    const Vec3 here = GetOwnPosition();
    const std::optional<Vec3> step = Navigation::FindNearestPoint(here + side, kNearSearch);
    // With nothing walkable near the chosen side, the opposite side gets a wider search; failing
    // that, the bot stays.
    agent->SetDestination(step ? *step : Navigation::FindNearestPoint(here - side, kFarSearch).value_or(here));
    IsCalculatedPath = true;
    Target = nullptr;
    return agent->GetNextPosition();
}

}  // namespace fennick
