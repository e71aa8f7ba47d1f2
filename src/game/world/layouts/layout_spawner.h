#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/world/layouts/i_collectible_spawner.h"

namespace fennick {

class CollectibleParameter;

/// Base of the spawners that put pickups of one kind on the navigation mesh, in some shape.
class LayoutSpawner : public Component, public ICollectibleSpawner {
public:
    static void Describe(Schema<LayoutSpawner>& schema);

    void Spawn() override;
    std::vector<Ref<Collectible>> GetCollectible() override;

protected:
    /// One for each slot; nothing for a slot that found no ground.
    using Spots = std::vector<std::optional<Vec3>>;

    virtual Spots FindSpots() = 0;
    virtual std::string GetPickupName(int index) const;

    Ref<CollectibleParameter> collectibleParameter;
    std::optional<std::vector<Ref<Collectible>>> collectibles;
};

}  // namespace fennick
