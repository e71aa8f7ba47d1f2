#include "game/household/objects/chest_object.h"

#include "base/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/house/keepsakes/keypad.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_notify.h"
#include "game/house/sound/sound_controller.h"
#include "game/house/world/collectible_system.h"

namespace fennick {
namespace {

constexpr float kOpenSeconds = 1;

/// Loot shows only while the thing has not been opened.
void ShowLoots(const std::vector<Ref<SceneObject>>& loots, const std::string& id) {
    const bool isOpened = BriselDataManager::GetSafeOpen(id);
    for (const Ref<SceneObject>& loot : loots) loot->SetActive(!isOpened);
}

void Swing(const Ref<SceneObject>& part, Vec3 degrees, const std::string& id) {
    Tweens::Rotate(part, degrees, kOpenSeconds, Space::Local).SetEase(Ease::Linear).OnComplete(part, [id] {
        if (!BriselDataManager::GetSafeOpen(id)) BriselDataManager::SetSafeOpen(id);
    });
}

}  // namespace

CONTENT_TYPE(ChestObject);
CONTENT_TYPE(SafeObject);

void ChestObject::Describe(Schema<ChestObject>& schema) {
    schema.Extends<InteractableObject>();
    schema.Required("chestLid", &ChestObject::chestLid);
    schema.Field("amountOfKeyToUnlock", &ChestObject::amountOfKeyToUnlock);
    schema.Field("loots", &ChestObject::loots);
    schema.Field("onChestUnlocked", &ChestObject::onChestUnlocked);
    schema.Required("chestId", &ChestObject::chestId);
    schema.Operation("Open", &ChestObject::Open);
}

void ChestObject::OnFirstFrame() {
    InteractableObject::OnFirstFrame();
    typeInteract = TypeInteract::Click;
    ShowLoots(loots, chestId);
}

void ChestObject::Interact() {
    InteractableObject::Interact();
    CollectibleSystem& keys = *CollectibleSystem::Instance;
    if (keys.acquiredNumberOfKeys < amountOfKeyToUnlock) {
        UiBrain::Instance->uiNotify->Notify("YOU DON'T HAVE ENOUGH KEY!");
        Log::Error("NOT ENOUGH KEY");
    } else {
        keys.AddKey(-amountOfKeyToUnlock);
        Open();
    }
    onQuitInteract.Raise();
}

void ChestObject::Open() {
    constexpr Vec3 kLidOpen{-120, 0, 0};
    onChestUnlocked.Raise();
    naturalCollider->SetEnabled(false);
    Swing(chestLid, kLidOpen, chestId);
}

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
    ShowLoots(loots, safeId);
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
    Swing(safeDoor, kDoorOpen, safeId);
}

}  // namespace fennick
