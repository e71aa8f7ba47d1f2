#pragma once

#include <string>
#include <vector>

#include "game/household/objects/interactable_object.h"

namespace fennick {

/// A safe that opens with the code typed on the keypad.
class SafeObject : public InteractableObject {
public:
    static void Describe(Schema<SafeObject>& schema);

    void Interact() override;
    /// Swings the door open.
    void Open();

    std::string safeId;
    int code = 0;
    Ref<SceneObject> safeDoor;
    std::vector<Ref<SceneObject>> loots;
    Event<> onUnlocked;
    /// The buzz of a wrong code.
    Ref<AudioClip> wrongCodeSound;

private:
    void OnFirstFrame() override;
    void OnKeypadDone(bool isRight);
};

}  // namespace fennick
