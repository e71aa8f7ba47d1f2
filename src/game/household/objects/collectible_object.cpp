/*
 * Gives a reward and hides the object when the pet interacts with it. The base class's Interact
 * runs first, then the type selects which system receives the amount, and the object is already
 * hidden when onQuitInteract is raised.
 */
#include "game/household/objects/collectible_object.h"

#include "engine/scene/schema.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/screens/ui_brain.h"

namespace fennick {

CONTENT_TYPE(CollectibleObject);

void CollectibleObject::Describe(Schema<CollectibleObject>& schema) {
    schema.Extends<InteractableObject>();
    schema.Field("typeCollectible", &CollectibleObject::typeCollectible);
    schema.Field("amount", &CollectibleObject::amount);
}

void CollectibleObject::OnFirstFrame() {
    InteractableObject::OnFirstFrame();
    typeInteract = TypeInteract::Click;
}

void CollectibleObject::Interact() {
    InteractableObject::Interact();
    GrantCollectible();
    SetActive(false);
    onQuitInteract.Raise();
}

void CollectibleObject::GrantCollectible() {
    switch (typeCollectible) {
        case TypeCollectible::Coin: UiBrain::Instance->uiCurrency->AddCookieWithAnim(amount); break;
        case TypeCollectible::Key: CollectibleSystem::Instance->AddKey(amount); break;
        // Grants nothing here, though Interact still hides the object and ends the interaction.
        case TypeCollectible::SpecialItem: break;
    }
}

}  // namespace fennick
