#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/assets.h"
#include "game/world/collectibles/collectible_resource.h"

namespace fennick {

/// One kind of pickup.
class CollectibleParameter : public DataAsset {
public:
    static void Describe(Schema<CollectibleParameter>& schema);

    bool IsKeyCollectible() const { return IsCollectibleType(CollectibleType::Key); }
    bool IsCollectibleType(CollectibleType type) const;
    /// By value, whoever may take them. Equal kinds share a template and a pool.
    bool operator==(const CollectibleParameter& other) const;

    std::vector<CollectibleResource> containedResourses;
    /// Seconds from the start of play until one that the level placed shows up.
    float delayFirstSpawnTime = 0;
    bool canRespawn = false;
    float respawnTime = 5;
    bool isOnlyPlayer = false;
};

/// So many pickups of a kind at a place.
struct CollectibleMapProperties {
    CollectibleMapProperties(Ref<CollectibleParameter> parameter, Vec3 position)
        : collectibleParameter(std::move(parameter)), position(position) {}

    Ref<CollectibleParameter> collectibleParameter;
    int amount = 1;
    Vec3 position;
};

}  // namespace fennick
