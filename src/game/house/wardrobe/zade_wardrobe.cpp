/*
 * Offers the wardrobe to the pet in its zone, then leads it to the mirror and opens the shop. The
 * trigger events show and hide the button, EnterWardrobe marks the pet busy and starts Dress, and
 * Dress swaps model and camera over several frames. The way back hangs on the shop's OnClose,
 * which calls ExitWardrobe to undo the swap. The busy mark is cleared by the shop as it closes.
 */
#include "game/house/wardrobe/zade_wardrobe.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/house/components/colliger_event.h"
#include "game/house/machines/model_switcher.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/wardrobe/ui_shop.h"
#include "game/house/world/tabvale_cameraman.h"

namespace fennick {

CONTENT_TYPE(ZadeWardrobe);

void ZadeWardrobe::Describe(Schema<ZadeWardrobe>& schema) {
    schema.Required("colligerEvent", &ZadeWardrobe::colligerEvent);
    schema.Required("zadePos", &ZadeWardrobe::zadePos);
    schema.Field("toggleObj", &ZadeWardrobe::toggleObj);
    schema.Operation("EnterWardrobe", &ZadeWardrobe::EnterWardrobe);
}

void ZadeWardrobe::OnFirstFrame() {
    colligerEvent->onStayTrigger.Add(this, &ZadeWardrobe::StayTrigger);
    colligerEvent->onExitTrigger.Add(this, &ZadeWardrobe::ExitTrigger);
    ToggleObject(true);
}

PetExtraControl& ZadeWardrobe::GetPlayer() {
    // Looked up on first use and then kept, so RudozoVidur must have its player by that time.
    if (!player) player = RudozoVidur::Instance->player;
    return *player;
}

void ZadeWardrobe::StayTrigger(const Ref<Collider>& other) {
    PetExtraControl& pet = GetPlayer();
    // Other colliders in the zone are ignored; the pet's own decides the button.
    if (other.Get() != pet.targetPlayer->selfCollider.Get()) return;
    // A pet that is dressing still stands in the zone, so the offer is withdrawn while it is busy.
    if (pet.isBusyInteracting) {
        UiBrain::Instance->ToggleButtonInteract(false);
    } else {
        UiBrain::Instance->ToggleButtonInteract(true, "DRESS UP", {this, [this] { EnterWardrobe(); }}, true);
    }
}

void ZadeWardrobe::ExitTrigger(const Ref<Collider>& other) {
    if (other.Get() == GetPlayer().targetPlayer->selfCollider.Get()) UiBrain::Instance->ToggleButtonInteract(false);
}

void ZadeWardrobe::ToggleObject(bool isOn) {
    for (const Ref<SceneObject>& object : toggleObj) object->SetActive(isOn);
}

void ZadeWardrobe::EnterWardrobe() {
    ToggleObject(false);
    // Set before the sequence starts, because Dress waits a frame first and the zone could offer
    // the button again meanwhile.
    GetPlayer().isBusyInteracting = true;
    Run(Dress());
}

Sequence ZadeWardrobe::Dress() {
    constexpr float kTurnToMirrorSeconds = 1;
    ModelSwitcher& switcher = *GetPlayer().modelSwitcher;
    co_await NextFrame();
    RudozoVidur::Instance->ToggleCanvasControl(false);
    UiBrain::Instance->ToggleButtonInteract(false);
    co_await NextFrame();
    switcher.SwitchModel(TypeModel::Clicker);
    co_await NextFrame();
    // The clicker model is placed after the switch to it and a frame's wait, before the camera
    // turns to the wardrobe.
    switcher.clickerModel->SetPose(zadePos->GetPosition(), zadePos->GetRotation());
    switcher.PlayAnimIdle();
    RudozoVidur::Instance->cameraman->ChangeCamera(Tabvale_TypeCamera::WARDROBE);
    co_await NextFrame();
    // Leaves the camera a second before the shop covers the view.
    co_await Seconds(kTurnToMirrorSeconds);
    const Ref<UiShop> shop = UiBrain::Instance->UiWardrobe;
    shop->Toggle(true);
    // Added anew on each visit, since the shop drops its OnClose listeners when it closes.
    shop->OnClose.Add(this, &ZadeWardrobe::ExitWardrobe);
}

// Coming back into its own body gives the pet its controls again.
void ZadeWardrobe::ExitWardrobe() {
    ToggleObject(true);
    ModelSwitcher& switcher = *GetPlayer().modelSwitcher;
    // The ingame model is given the mirror's place before it is switched back in, so the pet goes
    // on from where it dressed.
    switcher.UpdateIngPosAndRot(zadePos->GetPosition(), zadePos->GetRotation());
    switcher.SwitchModel(TypeModel::Ingame);
    RudozoVidur::Instance->cameraman->ChangeCamera(Tabvale_TypeCamera::DEFAULT);
}

}  // namespace fennick
