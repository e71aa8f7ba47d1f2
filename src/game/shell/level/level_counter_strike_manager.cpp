/*
 * Runs a level where the player attacks on each frame of play and the dead scatter collectibles.
 * Starting the level hooks `SpawnCollectibles` to the shared `Character::OnDie`, and destroying it
 * unhooks it. Each death turns the carried gold into a number of drops, thrown from the body to
 * points on a ring around it.
 */
#include "game/shell/level/level_counter_strike_manager.h"

#include <cmath>
#include <limits>

#include "base/random.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/utilities/vector_ulti.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_container.h"
#include "game/world/collectibles/collectible_parameter.h"
#include "game/world/collectibles/collector.h"

namespace fennick {
namespace {

// Returns the lowest `int` as a marker for an infinite or NaN amount, which has no defined
// conversion to `int`. Fractions are cut off: 3.7 counts as 3.
int CountCarried(float gold) {
    // A gold stack that never ends counts as nothing to share.
    if (!std::isfinite(gold)) return std::numeric_limits<int>::min();
    return static_cast<int>(gold);
}

}  // namespace

CONTENT_TYPE(LevelCounterStrikeManager);

void LevelCounterStrikeManager::Describe(Schema<LevelCounterStrikeManager>& schema) {
    schema.Extends<LevelManager>();
    schema.Field("minGoldDrop", &LevelCounterStrikeManager::minGoldDrop);
    schema.Required("goldParameter", &LevelCounterStrikeManager::goldParameter);
    schema.Field("chanceRainbowSpawn", &LevelCounterStrikeManager::chanceRainbowSpawn);
    schema.Field("rainbowParameter", &LevelCounterStrikeManager::rainbowParameter);
}

void LevelCounterStrikeManager::StartLevel() {
    LevelManager::StartLevel();
    player->canMoveWhileAttack = true;
    // A level can be started twice (after the role is shown), and must listen only once.
    Character::OnDie.Remove(this, &LevelCounterStrikeManager::SpawnCollectibles);
    Character::OnDie.Add(this, &LevelCounterStrikeManager::SpawnCollectibles);
    DressUpForCharacter();
}

void LevelCounterStrikeManager::OnDestroy() {
    LevelManager::OnDestroy();
    // The event is shared by all characters and outlasts this level, so a handler left on it would
    // be called for a level that is gone.
    Character::OnDie.Remove(this, &LevelCounterStrikeManager::SpawnCollectibles);
}

// Everyone keeps the look that spawning gave it; the fight needs no costume of its own.
void LevelCounterStrikeManager::DressUpForCharacter() {}

void LevelCounterStrikeManager::OnFrame() {
    if (GameManager::Instance->GetCurrentGameState() == GameState::IN_GAME && player) player->Attack();
}

Ref<CollectibleParameter> LevelCounterStrikeManager::GetCollectibleParameter() const {
    // With a chance of 0.25, a draw of 0.1 gives the rainbow drop, and a draw of 0.25 already
    // gives gold.
    return Random::Value() < chanceRainbowSpawn ? rainbowParameter : goldParameter;
}

void LevelCounterStrikeManager::SpawnCollectibles(const Ref<Character>& character, const Ref<Character>&) {
    const int carried = CountCarried(character->collector->GetResource(CollectibleType::Gold));
    // The marker is passed on without adding to it, so it stays below 1 whatever `minGoldDrop` is.
    // Otherwise a minimum of 2 and 3 carried make 5 drops.
    const int count = carried == std::numeric_limits<int>::min() ? carried : minGoldDrop + carried;
    const Vec3 from = character->GetPosition();
    float angle = Random::Range(0.0f, 360.0f);
    // Stops the marker and also a sum of 0, which would be the divisor below.
    if (count < 1) return;
    // Spreads the drops evenly: 5 of them lie 72 degrees apart, so a start at 30 gives 30, 102,
    // 174, 246 and 318.
    const float step = 360.0f / static_cast<float>(count);
    for (int drop = 0; drop < count; ++drop, angle += step) {
        const Vec3 direction = VectorUlti::GetVectorFromAngle(angle);
        // Normalizing a vector of zero length would give NaN positions.
        const Vec3 unit = glm::length(direction) <= 0.00001f ? kZero : glm::normalize(direction);
        const std::optional<Vec3> landing =
            Navigation::FindNearestPoint(from + unit * kRingRadius, kLandingSearchDistance);
        // A drop with no landing point in reach is left out, so fewer than `count` may appear.
        if (landing) SpawnCollectible(GetCollectibleParameter(), from, *landing);
    }
}

void LevelCounterStrikeManager::SpawnCollectible(const Ref<CollectibleParameter>& parameter, Vec3 from, Vec3 to) {
    constexpr float kJumpHeight = 10;
    constexpr float kJumpSeconds = 1;
    // `rainbowParameter` is not required content, so a draw may come back empty and drops nothing.
    if (!parameter || GameManager::Instance->IsLevelLoading) return;
    const Ref<Collectible> collectible = GameManager::Instance->collectiblePool->GetCollectible(parameter, true);
    collectible->Object().SetPosition(from);
    Tweens::Jump(collectible->Object(), to, kJumpHeight, 1, kJumpSeconds).SetEase(Ease::InQuad);
    collectible->Respawn();
    // The level hands it back to the pool when it goes.
    collectibles.push_back(collectible);
}

}  // namespace fennick
