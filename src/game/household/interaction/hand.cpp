/*
 * Puts an object into the slot at the holder's own position and rotation, and unparents it again
 * while the slot still remembers it.
 */
#include "game/household/interaction/hand.h"

#include "game/household/objects/interactable_object.h"

namespace fennick {

void Hand::MoveToHand(const Ref<InteractableObject>& object) {
    inHandObject = object;
    SceneObject& held = object->Object();
    held.SetParent(handHolder);
    held.SetLocalPosition(kZero);
    held.SetLocalRotation(kNoRotation);
}

void Hand::Drop() const {
    if (inHandObject) inHandObject->Object().SetParent(nullptr);
}

}  // namespace fennick
