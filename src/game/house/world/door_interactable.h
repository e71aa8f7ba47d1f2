#pragma once

#include "engine/tween/tween.h"
#include "game/household/objects/interactable_object.h"

namespace fennick {

class MeshRenderer;

/// A door that the pet swings open and shut. Left open, it shuts by itself, but never before the player's eyes.
class DoorInteractable : public InteractableObject {
public:
    static void Describe(Schema<DoorInteractable>& schema);

    void Interact() override;
    void OpenDoor();
    void CloseDoor();

    bool isOpen = false;

private:
    void Swing(bool open);
    Sequence WaitClose();
    Sequence WaitInteractCooldown();

    /// The leaf, which turns about its own z axis.
    Ref<SceneObject> tweenTarget;
    Ref<MeshRenderer> targetRenderer;
    Tween swing;
    JobHandle waitCloseRoutine;
    JobHandle waitInteractRoutine;
};

}  // namespace fennick
