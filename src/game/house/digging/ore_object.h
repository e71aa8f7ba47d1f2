#pragma once

#include <string>

#include "game/household/objects/interactable_object.h"

namespace fennick {

class D_OreType;

/// A lump of ore in the soil. It lies still while buried, and goes into the bag when the pet collects it.
class OreObject : public InteractableObject {
public:
    static void Describe(Schema<OreObject>& schema);

    /// Refuses with a toast while the bag is full.
    void Interact() override;
    /// Held still, and out of reach of the paws, until the soil around it is dug away.
    void Bury();
    /// Within reach once its top shows.
    void Uncover() { isInteractable = true; }
    /// Falls into the hole once nothing holds it from below.
    void Loosen();
    /// The highest and the lowest point of it.
    Vec3 GetTop() const;
    Vec3 GetBottom() const;

    const Ref<D_OreType>& Type() const { return type; }

    Ref<D_OreType> type;
    std::string id;

protected:
    void OnFirstFrame() override;
};

}  // namespace fennick
