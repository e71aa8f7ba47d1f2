#pragma once

#include <vector>

#include "game/shell/state/fsm_action.h"

namespace fennick {

class Collectible;
class CollectibleParameter;

/// Keeps up to four power-ups lying at random free places while its state lasts.
class PowerUpSpawnAction : public FSMAction {
public:
    static constexpr int kMostCollectibles = 4;
    /// Kept clear around a power-up.
    static constexpr float kSpawnRadius = 2;

    PowerUpSpawnAction(const Ref<FSMState>& owner, std::vector<Ref<CollectibleParameter>> collectibleParameters);

    const std::vector<Ref<CollectibleParameter>>& GetCollectibleParameters() const { return collectibleParameters; }
    const Ref<CollectibleParameter>& GetShieldParameter() const { return shieldParameter; }
    /// Seconds of game time.
    float GetNextSpawnTime() const { return nextSpawnTime; }

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void UpdateNextSpawnTime();
    void SpawnRandomCollectible();
    void SpawnCollectible(const Ref<CollectibleParameter>& parameter);
    void SpawnShield() { SpawnCollectible(shieldParameter); }

private:
    void OnCollectibleOnDisappear(const Ref<Collectible>& collectible);

    std::vector<Ref<CollectibleParameter>> collectibleParameters;
    Ref<CollectibleParameter> shieldParameter;
    float nextSpawnTime = 0;
};

/// Makes the player attack in every frame of its state.
class CounterStrikeInGameAction : public FSMAction {
public:
    explicit CounterStrikeInGameAction(const Ref<FSMState>& owner);

    void OnUpdate() override;

private:
    Ref<class LevelManager> levelManager;
};

}  // namespace fennick
