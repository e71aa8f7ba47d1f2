#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Collectible;
class ICollectibleSpawner;

/// Gathers the pickups of all the spawners at and below its object.
class CollectibleSpawnerManager : public Component {
public:
    std::vector<Ref<Collectible>> GetCollectibles();

private:
    void OnCreate() override;

    std::vector<Ref<ICollectibleSpawner>> collectibleSpawners;
};

}  // namespace fennick
