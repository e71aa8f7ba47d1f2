/*
 * Runs a chest that is paid for in keys. The first frame makes it clickable and hands the loot to
 * LockOpening. Interact compares the key count in CollectibleSystem with the price, then either
 * tells the player that there are too few or spends them and calls Open. Both ways end by raising
 * onQuitInteract.
 */
#include "game/household/objects/chest_object.h"

#include "base/log.h"
#include "engine/scene/schema.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_notify.h"
#include "game/house/world/collectible_system.h"
#include "game/household/objects/lock_opening.h"

namespace fennick {

CONTENT_TYPE(ChestObject);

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
    LockOpening::ShowLoots(loots, chestId);
}

void ChestObject::Interact() {
    InteractableObject::Interact();
    CollectibleSystem& keys = *CollectibleSystem::Instance;
    // Holding exactly the price is enough: with 3 keys and a price of 3 the test fails, and AddKey
    // is given -3.
    if (keys.acquiredNumberOfKeys < amountOfKeyToUnlock) {
        UiBrain::Instance->uiNotify->Notify("YOU DON'T HAVE ENOUGH KEY!");
        Log::Error("NOT ENOUGH KEY");
    } else {
        keys.AddKey(-amountOfKeyToUnlock);
        Open();
    }
    onQuitInteract.Raise();
}

// Also offered to content as an operation, and on that path no keys are checked or spent.
void ChestObject::Open() {
    constexpr Vec3 kLidOpen{-120, 0, 0};
    onChestUnlocked.Raise();
    naturalCollider->SetEnabled(false);
    LockOpening::Swing(chestLid, kLidOpen, chestId);
}

}  // namespace fennick
