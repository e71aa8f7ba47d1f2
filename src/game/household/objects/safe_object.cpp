/*
 * Asks for a code on the keypad and swings the door open when it is right. Interact shows the
 * keypad and switches the canvas controls off; OnKeypadDone brings them back for either answer
 * before it acts on the result. Open is also an operation for content, and goes straight to the
 * swing without asking for a code. LockOpening keeps the opened state under safeId, so two safes
 * with one id would share it.
 */
#include "game/household/objects/safe_object.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/schema.h"
#include "game/house/keepsakes/keypad.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_notify.h"
#include "game/house/sound/sound_controller.h"
#include "game/household/objects/lock_opening.h"

namespace fennick {

CONTENT_TYPE(SafeObject);

void SafeObject::Describe(Schema<SafeObject>& schema) {
    schema.Extends<InteractableObject>();
    schema.Required("safeId", &SafeObject::safeId);
    schema.Required("code", &SafeObject::code);
    schema.Required("safeDoor", &SafeObject::safeDoor);
    schema.Field("loots", &SafeObject::loots);
    schema.Field("onUnlocked", &SafeObject::onUnlocked);
    schema.Field("wrongCodeSound", &SafeObject::wrongCodeSound);
    schema.Operation("Open", &SafeObject::Open);
}

void SafeObject::OnFirstFrame() {
    InteractableObject::OnFirstFrame();
    typeInteract = TypeInteract::Click;
    LockOpening::ShowLoots(loots, safeId);
}

void SafeObject::Interact() {
    InteractableObject::Interact();
    RudozoVidur& house = *RudozoVidur::Instance;
    house.keypad->Toggle(true, code);
    house.ToggleCanvasControl(false);
    house.keypad->SetDoneAction({this, [this](bool isRight) { OnKeypadDone(isRight); }});
}

void SafeObject::OnKeypadDone(bool isRight) {
    RudozoVidur::Instance->ToggleCanvasControl(true);
    // Raised for a wrong code too, since the pet's hand must be freed either way.
    onQuitInteract.Raise();
    if (isRight) {
        Open();
    } else {
        UiBrain::Instance->uiNotify->Notify("WRONG CODE!");
        if (wrongCodeSound) SoundController::Instance->PlayGlobalFx(wrongCodeSound);
    }
}

void SafeObject::Open() {
    constexpr Vec3 kDoorOpen{0, 0, -100};
    onUnlocked.Raise();
    LockOpening::Swing(safeDoor, kDoorOpen, safeId);
}

}  // namespace fennick
