/*
 * Offers the food shop while the player stands in the stall's trigger, and drops bought food at
 * the stall. Stay and exit events from the ColligerEvent show or hide the interact button, whose
 * callback is OpenShop. That hands this stall to the shared UiFoodShop panel, which calls back
 * SpawnFood and raises onFoodPurchased for each sale. The player's busy flag links the two: it is
 * set on opening and cleared when the panel closes.
 */
#include "game/house/stall/zade_food_shop.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/house/components/colliger_event.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/stall/ui_food_shop.h"
#include "game/household/interaction/collide_handler.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/eatable_object.h"

namespace fennick {

CONTENT_TYPE(ZadeFoodShop);

void ZadeFoodShop::Describe(Schema<ZadeFoodShop>& schema) {
    schema.Required("colligerEvent", &ZadeFoodShop::colligerEvent);
    schema.Required("spawnFoodPos", &ZadeFoodShop::spawnFoodPos);
    schema.Field("player", &ZadeFoodShop::player);
    schema.Field("onFoodPurchased", &ZadeFoodShop::onFoodPurchased);
    schema.Operation("OpenShop", &ZadeFoodShop::OpenShop);
}

void ZadeFoodShop::OnFirstFrame() {
    colligerEvent->onStayTrigger.Add(this, &ZadeFoodShop::OnStay);
    colligerEvent->onExitTrigger.Add(this, &ZadeFoodShop::OnExit);
}

Ref<PetExtraControl> ZadeFoodShop::GetPlayer() {
    // A player set in content is kept. Otherwise the house's player is fetched on first use and
    // remembered.
    if (!player) player = RudozoVidur::Instance->player;
    return player;
}

// Compares addresses, so it matches the one collider that the player's character holds in
// selfCollider, and no other object in the trigger counts.
bool ZadeFoodShop::IsPlayer(const Collider& other) { return &other == GetPlayer()->targetPlayer->selfCollider.Get(); }

void ZadeFoodShop::OnStay(const Ref<Collider>& other) {
    if (!IsPlayer(*other)) return;
    // While the player is busy, as with the shop open, each stay event keeps the button hidden.
    // Once the flag is cleared, the next one offers the shop again, without the player having to
    // step out and back in.
    if (GetPlayer()->isBusyInteracting) {
        UiBrain::Instance->ToggleButtonInteract(false);
    } else {
        UiBrain::Instance->ToggleButtonInteract(true, "SHOP FOOD", Callback(*this, [this] { OpenShop(); }));
    }
}

void ZadeFoodShop::OnExit(const Ref<Collider>& other) {
    if (IsPlayer(*other)) UiBrain::Instance->ToggleButtonInteract(false);
}

void ZadeFoodShop::OpenShop() {
    RudozoVidur::Instance->ToggleCanvasControl(false);
    UiBrain::Instance->ToggleButtonInteract(false);
    UiFoodShop& panel = *UiBrain::Instance->uiFoodShop;
    // The stall is set before the panel appears, since a purchase spawns its food through it.
    panel.SetFoodShop(this);
    panel.Toggle(true);
    // Without this flag, the next stay event would bring the interact button back over the open
    // panel.
    GetPlayer()->ToggleBusyInteracting(true);
}

void ZadeFoodShop::SpawnFood(const Ref<EatableObject>& food) {
    // The marker gives the position alone; its rotation is not used.
    const Ref<EatableObject> spawned = Spawn(food, {.position = spawnFoodPos->GetPosition(), .rotation = kNoRotation});
    // Registers the new food's collider together with the food, so that the interaction code can
    // get from one to the other.
    InteractManager::Instance->collideHandler->AddObject(spawned->naturalCollider, spawned);
}

}  // namespace fennick
