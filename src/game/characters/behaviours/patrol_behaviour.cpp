/*
 * Alternates between walking to a random point and resting there, with `reachDestinationTimeStamp`
 * telling which of the two is under way. `Move` turns that into a walking speed and a moving
 * state, and `Steer` then changes the stamp when the agent arrives or a rest runs out. Entry
 * counts as an arrival, so the first destination is chosen in the same way as later ones.
 */
#include "game/characters/behaviours/patrol_behaviour.h"

#include "base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/time.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/enum_uti.h"

namespace fennick {

void PatrolBehaviour::OnStart() {
    reachDestinationTimeStamp = Time::GetGameTime();
    FaceAlongPath();
    character->scaleRatio = 1;
}

void PatrolBehaviour::TickFrame() {
    constexpr float kGrowthPerSecond = 0.33f;
    constexpr float kMaxScaleRatio = 60;
    MoveIfAble();
    CollectPickups();
    if (EnumUti::IsAdult(character->role)) {
        // Grows steadily from 1 and stops at 60, which takes about 179 seconds of patrolling at
        // 0.33 a second.
        character->scaleRatio = std::min(character->scaleRatio + kGrowthPerSecond * Time::GetDelta(), kMaxScaleRatio);
    }
}

void PatrolBehaviour::OnExit() {
    character->scaleRatio = 1;
    agent->SetStopped(true);
}

bool PatrolBehaviour::IsResting() const {
    return reachDestinationTimeStamp != kTravelling && Time::GetGameTime() - reachDestinationTimeStamp <= nextRestTime;
}

Vec3 PatrolBehaviour::GetRandomPosition() const {
    const auto radius = static_cast<float>(Random::Range(10, 20));
    const Vec2 offset = Random::InsideUnitCircle() * radius;
    const Vec3 here = GetOwnPosition();
    // With no navigable point in reach the result is the present position, so the character has
    // arrived at once and rests again.
    return Navigation::FindNearestPoint(here + Vec3(offset.x, 0, offset.y), radius).value_or(here);
}

void PatrolBehaviour::Move() {
    constexpr float kStrollShare = 0.7f;
    const bool resting = IsResting();
    Walk(resting ? 0 : character->GetSpeed() * kStrollShare);
    SetMovingState(!resting);
    Steer();
}

void PatrolBehaviour::Steer() {
    if (!HasArrived()) return;
    if (reachDestinationTimeStamp == kTravelling) {
        reachDestinationTimeStamp = Time::GetGameTime();
        agent->SetDestination(GetOwnPosition());
    } else if (!IsResting()) {
        agent->SetDestination(GetRandomPosition());
        nextRestTime = IsRandomRestTime ? Random::Range(0.f, RestTime) : RestTime;
        reachDestinationTimeStamp = kTravelling;
    }
}

void NotSeenBehaviour::OnStart() {
    PatrolBehaviour::OnStart();
    character->SetPerspective(Perspective::Obstruct);
}

// Replaces the base tick rather than extending it: no pickups are collected, and the scale stays
// at the 1 set on entry.
void NotSeenBehaviour::TickFrame() {
    MoveIfAble();
    UpdateWeapon();
}

void NotSeenBehaviour::OnExit() {
    PatrolBehaviour::OnExit();
    character->SetPerspective(Perspective::ThirdPerson);
}

}  // namespace fennick
