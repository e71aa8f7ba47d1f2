/*
 * Holds two actions for the state machine: one restocks a level with pickups, the other makes the
 * player attack. Restocking waits until the game clock passes `nextSpawnTime`, then takes a random
 * parameter, finds a free place and brings a pickup from the pool. The pickup joins the level's
 * own `collectibles` list, and its OnDisappear event takes it off again and back to the pool.
 */
#include "game/shell/level/triggers/power_up_spawn_action.h"

#include <algorithm>

#include "base/random.h"
#include "engine/scene/time.h"
#include "game/characters/actor/character.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/utilities/logger.h"
#include "game/weapons/pickups/weapon_picker_manager.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_container.h"
#include "game/world/collectibles/collectible_parameter.h"

namespace fennick {
namespace {

bool IsShield(const Ref<CollectibleParameter>& parameter) {
    return parameter && parameter->IsCollectibleType(CollectibleType::Shield);
}

}  // namespace

PowerUpSpawnAction::PowerUpSpawnAction(const Ref<FSMState>& owner,
                                       std::vector<Ref<CollectibleParameter>> collectibleParameters)
    : FSMAction(owner), collectibleParameters(std::move(collectibleParameters)) {
    // Reads the member through `this`, because the constructor's argument of the same name has
    // already been moved from.
    const auto own = std::ranges::find_if(this->collectibleParameters, IsShield);
    if (own != this->collectibleParameters.end()) {
        shieldParameter = *own;
        return;
    }
    // Only when the given list has no shield is one borrowed from the game's prefabs. If neither
    // has one, `shieldParameter` stays empty.
    for (const Ref<Collectible>& prefab : GameManager::Instance->collectiblePrefabs) {
        if (!IsShield(prefab->parameter)) continue;
        shieldParameter = prefab->parameter;
        return;
    }
}

void PowerUpSpawnAction::OnEnter() { UpdateNextSpawnTime(); }

// The draw is a moment on the clock of the whole game, not a delay: from a few seconds into the game every tick
// restocks the level.
void PowerUpSpawnAction::UpdateNextSpawnTime() {
    constexpr int kEarliest = 2, kLatest = 4;
    nextSpawnTime = static_cast<float>(Random::Range(kEarliest, kLatest + 1));
}

void PowerUpSpawnAction::OnUpdate() {
    if (nextSpawnTime > Time::GetGameTime()) return;
    // Pickups laid out by the map count as well: with three listed one more is added, with four
    // none.
    if (std::ssize(LevelManager::Instance->collectibles) < kMostCollectibles) {
        SpawnRandomCollectible();
    } else {
        UpdateNextSpawnTime();
    }
}

void PowerUpSpawnAction::SpawnRandomCollectible() {
    if (collectibleParameters.empty()) return;
    SpawnCollectible(collectibleParameters[Random::Index(collectibleParameters.size())]);
}

void PowerUpSpawnAction::SpawnCollectible(const Ref<CollectibleParameter>& parameter) {
    LevelManager& level = *LevelManager::Instance;
    const std::optional<Vec3> position = level.weaponPickerManager->GetUnoccupiedRandomPosition(kSpawnRadius);
    if (!position) {
        // The next tick tries again.
        Logger::Log(
            fmt::format("Cannot find a position for {}. Going to ignore.", parameter ? parameter->address : "nothing"));
        return;
    }
    const Ref<Collectible> collectible = GameManager::Instance->collectiblePool->GetCollectible(parameter, true);
    // Placed before Respawn, so that it appears at its new spot and not where it last lay.
    collectible->Object().SetPosition(*position);
    collectible->Respawn();
    // Listing it counts it toward the limit and lets DespawnCollectibles return it with the rest
    // when the level goes.
    level.collectibles.push_back(collectible);
    collectible->OnDisappear.Add(this, &PowerUpSpawnAction::OnCollectibleOnDisappear);
    UpdateNextSpawnTime();
}

void PowerUpSpawnAction::OnCollectibleOnDisappear(const Ref<Collectible>& collectible) {
    // The level may be gone by the time a pickup disappears; the pickup is returned to the pool
    // all the same.
    if (const Ref<LevelManager> level = LevelManager::Instance) std::erase(level->collectibles, collectible);
    GameManager::Instance->collectiblePool->ReturnCollectible(collectible);
    // The pool may hand this pickup out again, so a listener left on it would add up with the next
    // one.
    collectible->OnDisappear.Remove(this, &PowerUpSpawnAction::OnCollectibleOnDisappear);
}

void PowerUpSpawnAction::OnExit() {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level) return;
    // Only the listeners are removed. The pickups stay in the level and in its list, and go back
    // to the pool through DespawnCollectibles.
    for (const Ref<Collectible>& collectible : level->collectibles) {
        if (collectible) collectible->OnDisappear.Remove(this, &PowerUpSpawnAction::OnCollectibleOnDisappear);
    }
}

CounterStrikeInGameAction::CounterStrikeInGameAction(const Ref<FSMState>& owner)
    : FSMAction(owner), levelManager(GameManager::Instance->GetCurrentLevelManager()) {}

void CounterStrikeInGameAction::OnUpdate() {
    // Does nothing while there is no level or no player.
    if (levelManager && levelManager->player) levelManager->player->Attack();
}

}  // namespace fennick
