#pragma once

#include "engine/tween/tween.h"
#include "game/world/processors/collectible_resource_processor.h"

namespace fennick {

/// Puts a barrier round its character. Its time runs on while the game is paused.
class ShieldProcessor : public CollectibleResourceProcessor {
public:
    ShieldProcessor(const CollectibleResource& resource, Collector& collector);

    void Clear() override;

private:
    void SetShielded(bool on) const;

    Tween delayedCall;
};

}  // namespace fennick
