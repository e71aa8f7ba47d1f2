#pragma once

#include "game/house/world/collectible_system.h"
#include "game/household/objects/interactable_object.h"

namespace fennick {

/// Cookies or keys lying about, taken with a touch.
class CollectibleObject : public InteractableObject {
public:
    static void Describe(Schema<CollectibleObject>& schema);

    void Interact() override;
    void GrantCollectible();

    TypeCollectible typeCollectible = TypeCollectible::Coin;
    int amount = 1;

private:
    void OnFirstFrame() override;
};

}  // namespace fennick
