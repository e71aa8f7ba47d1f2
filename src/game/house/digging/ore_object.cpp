/*
 * Moves an ore from the soil to the bag. Bury locks it, Uncover and Loosen lift the two halves of
 * that lock separately, and GetTop and GetBottom give the points at which the soil is tested.
 * Interact then collects it.
 */
#include "game/house/digging/ore_object.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "game/house/digging/d_digging.h"
#include "game/house/digging/digger_inventory.h"
#include "game/house/digging/digging_core.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_notify.h"

namespace fennick {

CONTENT_TYPE(OreObject);

void OreObject::Describe(Schema<OreObject>& schema) {
    schema.Extends<InteractableObject>();
    schema.Field("type", &OreObject::type);
}

void OreObject::OnFirstFrame() {
    InteractableObject::OnFirstFrame();
    typeInteract = TypeInteract::Grab;
}

void OreObject::Interact() {
    const Ref<DiggerInventory> bag = DiggingCore::Instance->Inventory();
    // Checked before anything changes, so a refused ore stays where it is and can be collected
    // later.
    if (bag->GetItemQuantity() >= bag->GetCapacity()) return UiBrain::Instance->uiNotify->Notify("YOUR BAG IS FULL!");
    InteractableObject::Interact();
    bag->AddItem(type, 1);
    SetActive(false);
    // Ores placed at random carry no id, so their collection is not recorded.
    if (!id.empty()) BriselDataManager::SetOreCollected(id);
}

void OreObject::Bury() {
    isInteractable = false;
    if (rigidbody) rigidbody->SetKinematic(true);
}

void OreObject::Loosen() {
    if (rigidbody) rigidbody->SetKinematic(false);
}

// The middle of the top face of the bounding box: a box from (0, 2, 0) to (2, 3, 2) gives (1, 3,
// 1). The collider must be set.
Vec3 OreObject::GetTop() const {
    const Bounds bounds = naturalCollider->GetBounds();
    return {bounds.GetCenter().x, bounds.max.y, bounds.GetCenter().z};
}

Vec3 OreObject::GetBottom() const {
    const Bounds bounds = naturalCollider->GetBounds();
    return {bounds.GetCenter().x, bounds.min.y, bounds.GetCenter().z};
}

}  // namespace fennick
