#pragma once

#include <vector>

#include "base/ref.h"

namespace fennick {

class Collectible;

/// Lays out pickups on the map.
class ICollectibleSpawner {
public:
    virtual ~ICollectibleSpawner() = default;

    /// Replaces the pickups that it made before.
    virtual void Spawn() = 0;
    /// Spawns them if that has not been done. A slot that found no ground is empty.
    virtual std::vector<Ref<Collectible>> GetCollectible() = 0;
};

}  // namespace fennick
