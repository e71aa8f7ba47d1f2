#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/ref.h"
#include "engine/scene/layers.h"
#include "game/world/collectibles/collectible_resource.h"

namespace fennick {

class Character;
class Collectible;
class CollectibleResourceProcessor;

/// Picks up what its character comes near, and keeps the effects for as long as they last.
class Collector {
public:
    /// The newest is last.
    using Stack = std::vector<std::unique_ptr<CollectibleResourceProcessor>>;

    explicit Collector(const Ref<Character>& character);
    ~Collector();

    /// Takes the nearest pickup in reach, if any.
    void Collect();

    /// How much of it is in effect. Asking also clears away what has expired.
    float GetResource(CollectibleType type);
    /// Whether the effect started. On a full stack, it replaces the newest only if it would outlast that;
    /// if the newest has expired unnoticed, both are lost.
    bool AddResource(const CollectibleResource& resource);
    /// False when it was never added.
    bool RemoveResource(const CollectibleResource& resource);
    bool RemoveResource(CollectibleType type);
    void Reset();

    bool IsFullStack(const CollectibleResource& resource);
    static bool IsFullStack(const CollectibleResource& resource, const Stack& stack);
    Stack& GetProcessors(const CollectibleResource& resource);

    const Ref<Character> character;

private:
    Ref<Collectible> FindNearestCollectible() const;

    std::map<CollectibleResource, Stack> collectibles;
    /// Expired effects that were dropped uncleared. They are kept because their own timers may not have run yet.
    Stack dropped;
    LayerMask collectibleLayerMask;
};

}  // namespace fennick
