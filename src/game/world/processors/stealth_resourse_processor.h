#pragma once

#include "engine/scene/sequence.h"
#include "game/world/processors/collectible_resource_processor.h"

namespace fennick {

class StealthBox;

/// Gives its character a box to crouch under whenever it stands still.
class StealthResourseProcessor : public CollectibleResourceProcessor {
public:
    StealthResourseProcessor(const CollectibleResource& resource, Collector& collector);

    void Clear() override;

private:
    /// Equips another when the last one is gone.
    StealthBox& GetStealthBox();
    void WatchMovement();
    void EnterStealth();
    void LeaveStealth();
    void Unequip();

    /// Held while hiding: it takes the character out of everyone's hearing.
    CollectibleResource invisibleResource;
    Ref<StealthBox> stealthBox;
    JobHandle expiry;
    bool isEquipped = false;
    bool isInStealthMode = false;
};

}  // namespace fennick
