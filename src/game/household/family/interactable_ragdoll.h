#pragma once

#include "game/household/objects/throwable_object.h"

namespace fennick {

/// A limb by which the pet can drag and fling someone who is knocked out.
class InteractableRagdoll : public ThrowableObject {
public:
    static void Describe(Schema<InteractableRagdoll>& schema);

    void Trigger(Vec3 force) override;
    void SetOriginParent(const Ref<SceneObject>& parent) { originParent = parent; }
    bool IsHeld() const { return Object().GetParent() != originParent; }

private:
    Ref<SceneObject> originParent;
};

}  // namespace fennick
