/*
 * Throws a limb as its base class does, and then returns it to originParent, so that IsHeld
 * becomes false again.
 */
#include "game/household/family/interactable_ragdoll.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(InteractableRagdoll);

void InteractableRagdoll::Describe(Schema<InteractableRagdoll>& schema) {
    schema.Extends<ThrowableObject>();
    schema.Required("originParent", &InteractableRagdoll::originParent);
}

void InteractableRagdoll::Trigger(Vec3 force) {
    ThrowableObject::Trigger(force);
    Object().SetParent(originParent);
}

}  // namespace fennick
