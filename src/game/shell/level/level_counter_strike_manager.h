#pragma once

#include "game/shell/level/level_manager.h"

namespace fennick {

class CollectibleParameter;

/// A level of nonstop fighting: the player attacks by itself all through play, and everyone who dies leaves a ring of
/// gold behind.
class LevelCounterStrikeManager : public LevelManager {
public:
    /// Units from the body to the ring.
    static constexpr float kRingRadius = 5;
    /// How far from its place on the ring a pickup may land.
    static constexpr float kLandingSearchDistance = 15;

    static void Describe(Schema<LevelCounterStrikeManager>& schema);

    void StartLevel() override;
    void DressUpForCharacter();
    /// Drops the ring around one who has died.
    void SpawnCollectibles(const Ref<Character>& character, const Ref<Character>& killer);
    Ref<CollectibleParameter> GetCollectibleParameter() const;
    /// One pickup that jumps from `from` to `to`.
    void SpawnCollectible(const Ref<CollectibleParameter>& parameter, Vec3 from, Vec3 to);

    /// Pickups in every ring, before the gold the victim carried.
    int minGoldDrop = 3;
    Ref<CollectibleParameter> goldParameter;
    /// From 0 to 1.
    float chanceRainbowSpawn = 0;
    Ref<CollectibleParameter> rainbowParameter;

private:
    void OnFrame() override;
    void OnDestroy() override;
};

}  // namespace fennick
