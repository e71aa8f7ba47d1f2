#pragma once

#include "base/enum.h"
#include "engine/physics/collider.h"
#include "game/household/naughty/attack_info.h"

namespace fennick {

class AudioClip;
class Outline;

/// `Grab` goes into the right hand; `Click` is used where it stands.
NAMED_ENUM(TypeInteract, Grab, Click);
/// The icon on a click object's floating button.
NAMED_ENUM(TypeInteractDisplay, Interact, Sleep, Collect);

/// Anything that the pet can use. A click object frees the pet's hand again by raising `onQuitInteract`.
class InteractableObject : public Component {
public:
    static void Describe(Schema<InteractableObject>& schema);

    virtual void Interact();
    void ToggleInteractable(bool isOn) { isInteractable = isOn; }
    /// Finds the body, the collider and the outline at or below the object, where content has not named them.
    virtual void GetComponent();
    /// The body's position when there is one, else the object's.
    Vec3 GetBodyPosition() const;
    /// The middle of the collider. A model's origin is usually at its foot.
    Vec3 GetMiddle() const;

    TypeInteract typeInteract = TypeInteract::Grab;
    TypeInteractDisplay typeInteractDisplay = TypeInteractDisplay::Interact;
    Ref<Collider> naturalCollider;
    Ref<RigidBody> rigidbody;
    bool isInteractable = true;
    bool isHighlight = false;
    Ref<Outline> highlightEffect;
    bool isCustomGrabSound = false;
    Ref<AudioClip> customGrabSound;

    Event<> onInteract;
    Event<> onQuitInteract;
    Event<AttackInfo> onAttacked;
    Event<Collision> onCollided;
    Event<> onEmptyInteractHand;
    Event<bool> onToggleHighlight;

protected:
    void OnFirstFrame() override;
    void OnCollisionBegin(const Collision& collision) override;
};

/// An interactable that does only what content binds to its events.
class BiscuitObject : public InteractableObject {};

}  // namespace fennick
