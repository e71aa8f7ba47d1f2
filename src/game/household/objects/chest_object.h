#pragma once

#include <string>
#include <vector>

#include "game/household/objects/interactable_object.h"

namespace fennick {

/// A chest that the pet opens by spending keys. It is shut again whenever the game starts.
class ChestObject : public InteractableObject {
public:
    static void Describe(Schema<ChestObject>& schema);

    void Interact() override;
    /// Lifts the lid.
    void Open();

    Ref<SceneObject> chestLid;
    int amountOfKeyToUnlock = 1;
    std::vector<Ref<SceneObject>> loots;
    Event<> onChestUnlocked;
    std::string chestId;

private:
    void OnFirstFrame() override;
};

}  // namespace fennick
