/*
 * Makes a bot dash away from its chaser, or turn to it and tremble when no way is free.
 * GetDirectionRun tests turns off the straight line of flight with rays over the mesh, and
 * GetNextPosition acts on the answer. A dash clears the chaser; trembling keeps it, so the next
 * step looks for a way out again.
 */
#include "game/characters/movers/ai_panic.h"

#include <array>
#include <numeric>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/characters/actor/character.h"
#include "game/shell/utilities/character_animator_hashed_key.h"
#include "game/shell/utilities/vector_ulti.h"

namespace fennick {

void AIPanic::Move() {
    AIMover::Move();
    GetNextPosition();
}

Vec3 AIPanic::GetNextPosition() {
    constexpr float kDash = 3;
    constexpr float kSearchDistance = 3;
    if (!Chaser) return GetOwnPosition();

    const Vec3 here = GetOwnPosition();
    const Vec3 away = GetDirectionRun();
    // GetDirectionRun answers zero when every turn is blocked, so a near-zero length means walled
    // in.
    if (LengthSquared(away) >= 1e-10f) {
        agent->SetDestination(Navigation::FindNearestPoint(here + away * kDash, kSearchDistance).value_or(here));
        Chaser = nullptr;
        return agent->GetNextPosition();
    }

    if (agent->IsOnMesh()) agent->SetDestination(here);
    // Flattening the direction keeps the body upright when the chaser stands higher or lower.
    character->Object().SetRotation(LookRotation(Flat(Chaser->GetPosition() - here)));
    if (const Ref<Animator> animator = character->GetCharacterAnimator()) {
        animator->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Tremble));
    }
    return here;
}

Vec3 AIPanic::GetDirectionRun() const {
    constexpr float kLookAhead = 2.5f;
    constexpr int kWidestNearTurn = 59;
    constexpr std::array kWideTurns{60.f, -60.f, 75.f, -75.f, 90.f, -90.f};

    const Vec3 here = GetOwnPosition();
    const float away = VectorUlti::GetAngleFromVector(here - Chaser->GetPosition());
    const auto isFree = [&](float turn) {
        const Vec3 direction = VectorUlti::GetVectorFromAngle(away + turn);
        return !Navigation::CastRay(here, here + direction * kLookAhead).has_value();
    };

    // Straight away is tried twice as often as any other turn.
    std::vector<int> turns{0};
    // The list ends up with 120 entries: zero twice, and 1 to 59 on both sides.
    for (int turn = 0; turn <= kWidestNearTurn; ++turn) {
        turns.push_back(turn);
        if (turn != 0) turns.push_back(-turn);
    }
    while (!turns.empty()) {
        const size_t pick = Random::Index(turns.size());
        const auto turn = static_cast<float>(turns[pick]);
        if (isFree(turn)) return VectorUlti::GetVectorFromAngle(away + turn);
        // The last entry fills the gap of the blocked one, so no entry is tried twice and the loop
        // ends after at most 120 rays.
        turns[pick] = turns.back();
        turns.pop_back();
    }
    // The wide turns come last and in order, narrowest first, so the flight bends sideways only
    // when the whole near fan is blocked.
    for (const float turn : kWideTurns) {
        if (isFree(turn)) return VectorUlti::GetVectorFromAngle(away + turn);
    }
    return kZero;
}

}  // namespace fennick
