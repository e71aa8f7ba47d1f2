#pragma once

#include "base/ref.h"

namespace fennick {

class InteractableObject;
class SceneObject;

/// A slot for the one object that the pet holds or uses.
struct Hand {
    /// Without one, the hand only marks the object that is in use.
    Ref<SceneObject> handHolder;
    Ref<InteractableObject> inHandObject;

    bool IsEmpty() const { return !inHandObject; }
    /// Stores the object and hangs it under the holder.
    void MoveToHand(const Ref<InteractableObject>& object);
    void SetHand(const Ref<InteractableObject>& object) { inHandObject = object; }
    void EmptyHand() { inHandObject = nullptr; }
    /// Makes the held object a root of its scene, without forgetting it.
    void Drop() const;
};

}  // namespace fennick
