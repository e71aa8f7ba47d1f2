#pragma once

#include "base/ref.h"
#include "game/world/collectibles/collectible_resource.h"

namespace fennick {

class Character;
class Collector;

/// One running effect of a pickup. Making it applies the effect, and clearing it undoes that. The base only keeps the
/// time, for the effects that others read from the collector.
class CollectibleResourceProcessor : public Tracked {
public:
    CollectibleResourceProcessor(const CollectibleResource& resource, Collector& collector);

    /// Null once it has expired.
    virtual const CollectibleResource* GetResource() const;
    virtual bool IsAvailable() const;
    virtual void Clear();

    Collector& collector;
    const CollectibleResource resource;
    /// In game time.
    const float timeCollected;

protected:
    Character& GetCharacter() const;
};

/// Pays the player the gold that it picks up.
class PlayerResourceProcessor : public CollectibleResourceProcessor {
public:
    PlayerResourceProcessor(const CollectibleResource& resource, Collector& collector);
};

}  // namespace fennick
