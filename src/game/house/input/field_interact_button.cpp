/*
 * Pins a screen button to an object in the world and passes taps on it to InteractManager.
 * SetAttachedObject picks the icon and places the button, and Follow then moves it along each
 * frame. While nothing is attached, the button stays where it is and taps do nothing.
 */
#include "game/house/input/field_interact_button.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/interactable_object.h"

namespace fennick {

CONTENT_TYPE(FieldInteractButton);

void FieldInteractButton::Describe(Schema<FieldInteractButton>& schema) {
    schema.Required("btnInteract", &FieldInteractButton::btnInteract);
    schema.Required("imgIcon", &FieldInteractButton::imgIcon);
    schema.Required("grabSprite", &FieldInteractButton::grabSprite);
    schema.Required("spriteIcons", &FieldInteractButton::spriteIcons);
    schema.AfterLoad([](const FieldInteractButton& button) {
        // SetAttachedObject uses the enum value as an index into spriteIcons, so a shorter list
        // would be read past its end.
        if (button.spriteIcons.size() < EnumMembers<TypeInteractDisplay>().size()) {
            throw Error("spriteIcons needs a picture for each TypeInteractDisplay");
        }
    });
}

void FieldInteractButton::Initialize() { btnInteract->onClick.Add(this, &FieldInteractButton::OnClickBtnInteract); }

void FieldInteractButton::SetAttachedObject(const Ref<InteractableObject>& object) {
    attachedInteractableObject = object;
    if (!object) return;
    // Things to grab share one picture, whatever their typeInteractDisplay says. The other kinds
    // choose theirs by it.
    const bool isGrabbed = object->typeInteract == TypeInteract::Grab;
    imgIcon->texture = isGrabbed ? grabSprite : spriteIcons[static_cast<int>(object->typeInteractDisplay)];
    // Placed at once, without waiting for the next frame, so the button is not seen over the
    // object it had before.
    Follow();
}

void FieldInteractButton::Follow() {
    if (attachedInteractableObject) SetPosition(attachedInteractableObject->GetBodyPosition());
}

void FieldInteractButton::SetPosition(Vec3 worldPos) {
    // Only x and y of the screen point are kept. The depth is replaced by 0, so distance from the
    // camera does not move the button out of its plane.
    Object().SetPosition({Vec2(Camera::GetMain()->WorldToScreen(worldPos)), 0});
}

void FieldInteractButton::OnClickBtnInteract() {
    if (attachedInteractableObject) InteractManager::Instance->HandleOnFieldInteract(attachedInteractableObject);
}

}  // namespace fennick
