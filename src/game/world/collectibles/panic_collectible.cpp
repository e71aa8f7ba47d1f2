/*
 * Keeps a pickup on the move. When an update finds that a new destination is due, it looks for the
 * nearest living character within reach and dashes away from it, or strolls to a random point if
 * there is none. Both ways end in `HeadFor`, which passes a point to the agent only when there is
 * ground near it. The agent is looked up at creation, switched off when the pickup is taken and
 * switched on again at respawn.
 */
#include "game/world/collectibles/panic_collectible.h"

#include "base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/services/analytics/analytics.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/utilities/vector_ulti.h"
#include "game/world/collectibles/collector.h"

namespace fennick {

CONTENT_TYPE(PanicCollectible);

void PanicCollectible::Describe(Schema<PanicCollectible>& schema) {
    schema.Extends<Collectible>();
    schema.Field("changeDestinationTime", &PanicCollectible::changeDestinationTime);
    schema.AfterLoad([](const PanicCollectible& pickup) {
        if (!pickup.Find<NavAgent>()) throw Error("a pickup that runs away needs a NavAgent beside it");
    });
}

void PanicCollectible::OnCreate() { agent = Find<NavAgent>(); }

void PanicCollectible::GetCollected(Collector* collector) {
    Collectible::GetCollected(collector);
    agent->SetEnabled(false);
    const int level = GameManager::Instance->GetCurrentLevel();
    Analytics::LogLevelCollectRainBowTheFirst(level);
    Analytics::LogLevelCollectRainBowTheSecond(level);
}

void PanicCollectible::Respawn() {
    Collectible::Respawn();
    // The agent is moved while it is still off, so that it starts from where the base class has
    // left the pickup and not from where it was taken.
    agent->Warp(GetPosition());
    agent->SetEnabled(true);
}

void PanicCollectible::OnUpdate() {
    if (!ShouldChangeDestination()) return;
    if (const Ref<Character> threat = FindNearestThreat()) {
        RunAwayFrom(*threat);
    } else {
        Wander();
    }
    // The clock restarts even if no ground was found and the old destination still stands.
    lastDestinationTime = Time::GetGameTime();
}

bool PanicCollectible::ShouldChangeDestination() const {
    return Time::GetGameTime() - lastDestinationTime > changeDestinationTime ||
           agent->GetRemainingDistance() <= agent->stoppingDistance || agent->GetPathStatus() != NavPathStatus::Partial;
}

Ref<Character> PanicCollectible::FindNearestThreat() const {
    constexpr float kFleeRadius = 10;
    if (!LevelManager::Instance) return nullptr;
    Ref<Character> nearest;
    float nearestDistance = kInfinity;
    for (const Ref<Character>& character : LevelManager::Instance->characters) {
        if (!character || !character->isAlive) continue;
        // The effect shortens the reach: with 4 in force a character is noticed at 6 instead of
        // 10. At 10 or more the reach is held at 0 by the clamp below, not negative.
        const float radius = kFleeRadius - character->collector->GetResource(CollectibleType::ReduceDetectRange);
        const float away = distance(character->GetPosition(), GetPosition());
        if (away > std::max(radius, 0.f) || away >= nearestDistance) continue;
        nearest = character;
        nearestDistance = away;
    }
    return nearest;
}

Vec3 PanicCollectible::FindEscapeDirection(const Character& threat) const {
    constexpr int kFanDegrees = 90;
    constexpr int kLastResortDegrees[] = {60, -60, 75, -75, 90, -90};
    constexpr float kClearDistance = 2.5f;
    const float away = VectorUlti::GetAngleFromVector(GetPosition() - threat.GetPosition());
    const auto toward = [&](int offset) { return VectorUlti::GetVectorFromAngle(away + offset); };
    const auto isClear = [&](int offset) {
        return !Navigation::CastRay(GetPosition(), GetPosition() + toward(offset) * kClearDistance);
    };

    // Offsets from straight away, 0 to 89 degrees to either side. Each draw that is blocked is
    // erased, so the search ends after at most 180 rays, and `Random::Index` is not asked about an
    // empty list.
    std::vector<int> offsets;
    for (int degrees = 0; degrees < kFanDegrees; ++degrees) offsets.insert(offsets.end(), {degrees, -degrees});
    while (!offsets.empty()) {
        const auto drawn = offsets.begin() + Random::Index(offsets.size());
        if (isClear(*drawn)) return toward(*drawn);
        offsets.erase(drawn);
    }
    for (const int offset : kLastResortDegrees) {
        if (isClear(offset)) return toward(offset);
    }
    // Hemmed in on every side tried, so the dash is aimed at the spot where the pickup already
    // stands.
    return kZero;
}

void PanicCollectible::RunAwayFrom(const Character& threat) {
    constexpr float kDashDistance = 3;
    HeadFor(GetPosition() + FindEscapeDirection(threat) * kDashDistance, kDashDistance);
}

void PanicCollectible::Wander() {
    constexpr float kShortestRange = 10;
    constexpr float kLeastLongestRange = 50;
    const float halfMap = LevelManager::Instance ? LevelManager::Instance->mapSize / 2 : 0;
    // A map 160 wide gives a range of 10 to 80. One 60 wide, or no level at all, gives 10 to 50.
    const float range = Random::Range(kShortestRange, std::max(halfMap, kLeastLongestRange));
    HeadFor(GetPosition() + VectorUlti::ToVectorXZ(Random::InsideUnitCircle()) * range, range);
}

void PanicCollectible::HeadFor(Vec3 point, float leeway) {
    if (const std::optional<Vec3> ground = Navigation::FindNearestPoint(point, leeway)) agent->SetDestination(*ground);
}

}  // namespace fennick
