/*
 * While the pet's own collider stays in a trigger volume, this offers the shovel upgrade on the
 * context button, and pressing it opens the dig upgrade panel. The trigger events drive it: each
 * stay event decides afresh whether the button shows, and an exit event hides it. OnStay keeps the
 * button hidden while the pet is busy interacting, which is why OpenShop marks it busy along with
 * showing the panel.
 */
#include "game/house/digging/zade_shovel_shop.h"

#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/house/components/colliger_event.h"
#include "game/house/digging/ui_dig_upgrade.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"

namespace fennick {

CONTENT_TYPE(ZadeShovelShop);

void ZadeShovelShop::Describe(Schema<ZadeShovelShop>& schema) {
    schema.Required("colligerEvent", &ZadeShovelShop::colligerEvent);
    schema.Operation("OpenShop", &ZadeShovelShop::OpenShop);
}

Ref<PetExtraControl> ZadeShovelShop::GetPlayer() {
    // Looked up only while the kept reference is empty. The result stays empty until RudozoVidur
    // has both an instance and a player, so OnStay tests it first.
    if (!player && RudozoVidur::Instance) player = RudozoVidur::Instance->player;
    return player;
}

void ZadeShovelShop::OnFirstFrame() {
    colligerEvent->onStayTrigger.Add(this, &ZadeShovelShop::OnStay);
    colligerEvent->onEnterTrigger.Add(this, [] {});
    colligerEvent->onExitTrigger.Add(this, &ZadeShovelShop::OnExit);
}

void ZadeShovelShop::OnStay(const Ref<Collider>& other) {
    const Ref<PetExtraControl> pet = GetPlayer();
    if (!pet || other != pet->targetPlayer->selfCollider) return;
    UiBrain& screens = *UiBrain::Instance;
    if (pet->isBusyInteracting) return screens.ToggleButtonInteract(false);
    screens.ToggleButtonInteract(true, "SHOVEL UPGRADE", {this, [this] { OpenShop(); }});
}

void ZadeShovelShop::OnExit() { UiBrain::Instance->ToggleButtonInteract(false); }

void ZadeShovelShop::OpenShop() {
    RudozoVidur::Instance->ToggleCanvasControl(false);
    UiBrain& screens = *UiBrain::Instance;
    screens.ToggleButtonInteract(false);
    screens.uiDigUpgrade->Toggle(true);
    GetPlayer()->ToggleBusyInteracting(true);
}

}  // namespace fennick
