/*
 * Swings a door leaf between 0 and 110 degrees and times what follows. Both ways of moving it go
 * through Swing, which replaces the running tween and restarts the cooldown. An opened door also
 * starts a wait that ends in CloseDoor.
 */
#include "game/house/world/door_interactable.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"

namespace fennick {

CONTENT_TYPE(DoorInteractable);

void DoorInteractable::Describe(Schema<DoorInteractable>& schema) {
    schema.Extends<InteractableObject>();
    schema.Required("tweenTarget", &DoorInteractable::tweenTarget);
    schema.Required("targetRenderer", &DoorInteractable::targetRenderer);
}

void DoorInteractable::Interact() {
    InteractableObject::Interact();
    if (isOpen) {
        CloseDoor();
    } else {
        OpenDoor();
    }
    onQuitInteract.Raise();
}

void DoorInteractable::OpenDoor() {
    Swing(true);
    // Must follow Swing, which stops any pending wait and would cancel this one too.
    waitCloseRoutine = Run(WaitClose());
}

void DoorInteractable::CloseDoor() { Swing(false); }

void DoorInteractable::Swing(bool open) {
    constexpr float kOpenDegrees = 110;
    constexpr float kSwingSeconds = 1;
    isOpen = open;
    swing.Kill();
    swing = Tweens::Rotate(tweenTarget, Euler(0, 0, open ? kOpenDegrees : 0), kSwingSeconds, Space::Local);
    waitCloseRoutine.Stop();
    waitInteractRoutine.Stop();
    waitInteractRoutine = Run(WaitInteractCooldown());
}

// At 1.5 seconds it outlasts the one-second swing, so the leaf rests before the flag returns.
Sequence DoorInteractable::WaitInteractCooldown() {
    constexpr float interactCD = 1.5f;
    isInteractable = false;
    co_await Seconds(interactCD);
    isInteractable = true;
}

Sequence DoorInteractable::WaitClose() {
    constexpr float stayOpenTime = 20;
    constexpr float kCheckSeconds = 0.2f;
    co_await Seconds(stayOpenTime);
    while (targetRenderer->IsVisible()) co_await Seconds(kCheckSeconds);
    CloseDoor();
}

}  // namespace fennick
