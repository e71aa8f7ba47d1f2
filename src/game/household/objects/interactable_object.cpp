/*
 * Gives a usable thing its body, collider and outline, and turns use and collisions into events
 * that code and content listen to. After loading, GetComponent fills the references left empty;
 * the first frame then wires the listeners that need them. Interact raises onInteract and puts the
 * highlight out. Whoever ends the use raises onQuitInteract, which in turn raises
 * onEmptyInteractHand and clears it.
 */
#include "game/household/objects/interactable_object.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/outline.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(InteractableObject);
CONTENT_TYPE(BiscuitObject);

void InteractableObject::Describe(Schema<InteractableObject>& schema) {
    schema.Field("typeInteract", &InteractableObject::typeInteract);
    schema.Field("typeInteractDisplay", &InteractableObject::typeInteractDisplay);
    schema.Field("naturalCollider", &InteractableObject::naturalCollider);
    schema.Field("rigidbody", &InteractableObject::rigidbody);
    schema.Field("isInteractable", &InteractableObject::isInteractable);
    schema.Field("isHighlight", &InteractableObject::isHighlight);
    schema.Field("highlightEffect", &InteractableObject::highlightEffect);
    schema.Field("isCustomGrabSound", &InteractableObject::isCustomGrabSound);
    schema.Field("customGrabSound", &InteractableObject::customGrabSound);
    schema.Field("onInteract", &InteractableObject::onInteract);
    schema.Field("onQuitInteract", &InteractableObject::onQuitInteract);
    schema.Field("onAttacked", &InteractableObject::onAttacked);
    schema.Field("onCollided", &InteractableObject::onCollided);
    schema.Field("onEmptyInteractHand", &InteractableObject::onEmptyInteractHand);
    schema.Field("onToggleHighlight", &InteractableObject::onToggleHighlight);
    schema.Operation("ToggleInteractable", &InteractableObject::ToggleInteractable);
    schema.Operation(
        "QuitInteract", +[](InteractableObject& object) { object.onQuitInteract.Raise(); });
    // Runs after the fields are read, so references named by content win over the search.
    // GetComponent is virtual, so a subclass's own lookups run here too.
    schema.AfterLoad(&InteractableObject::GetComponent);
}

void InteractableObject::GetComponent() {
    if (!rigidbody) rigidbody = Object().FindInChildren<RigidBody>(Search::IncludeHidden);
    if (!naturalCollider) naturalCollider = Object().FindInChildren<Collider>(Search::IncludeHidden);
    if (isHighlight && !highlightEffect) highlightEffect = Object().FindInChildren<Outline>(Search::IncludeHidden);
}

Vec3 InteractableObject::GetBodyPosition() const { return rigidbody ? rigidbody->GetPosition() : GetPosition(); }

// Falls back in steps: the collider's centre, then the body's position, then the object's own.
Vec3 InteractableObject::GetMiddle() const {
    return naturalCollider ? naturalCollider->GetBounds().GetCenter() : GetBodyPosition();
}

void InteractableObject::OnFirstFrame() {
    if (isHighlight) onToggleHighlight.Add(highlightEffect.Get(), &Outline::SetHighlighted);
    onQuitInteract.Add(this, [this] {
        // Raised before it is cleared, so a listener hears one quit and must add itself again for
        // the next use.
        onEmptyInteractHand.Raise();
        onEmptyInteractHand.RemoveAllListeners();
    });
}

void InteractableObject::Interact() {
    onInteract.Raise();
    onToggleHighlight.Raise(false);
}

void InteractableObject::OnCollisionBegin(const Collision& collision) { onCollided.Raise(collision); }

}  // namespace fennick
