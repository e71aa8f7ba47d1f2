/*
 * Drains energy each frame while the drain is on, shows the share left on the bar, and at zero
 * ends the chase and makes the pet faint. Either revive refills the energy and turns the drain
 * back on.
 */
#include "game/house/progress/energy_system.h"

#include "engine/scene/schema.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_energy_bar.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room_manager.h"

namespace fennick {

CONTENT_TYPE(D_EnergySystem);
CONTENT_TYPE(EnergySystem);

void EnergySystem::Describe(Schema<EnergySystem>& schema) {
    schema.Required("data", &EnergySystem::data);
    schema.Required("uiEnergyBar", &EnergySystem::uiEnergyBar);
    schema.Operation("AddEnergy", &EnergySystem::AddEnergy);
    schema.Operation("ToggleIsDeaccelerate", &EnergySystem::ToggleIsDeaccelerate);
}

void EnergySystem::OnFrame() {
    if (!isDeaccelerate) return;
    // At a rate of 1 a second, a full 500 lasts 500 seconds.
    currentEnergy -= data->deaccelerateRate * Time::GetDelta();
    uiEnergyBar->UpdateEnergyBar(currentEnergy / data->baseEnergy);
    if (currentEnergy > 0) return;

    // Turned off before the faint, so that the next frames return early and do not start it again.
    isDeaccelerate = false;
    RudozoVidur::Instance->roomManager->familyController->StopChase();
    RudozoVidur::Instance->player->Faint();
}

void EnergySystem::Revive() {
    isDeaccelerate = true;
    // Sets the energy to 500 * 0.3 = 150, whatever was left.
    currentEnergy = data->baseEnergy * data->reviveEnergyRate;
}

void EnergySystem::FullRevive() {
    isDeaccelerate = true;
    currentEnergy = data->baseEnergy;
}

}  // namespace fennick
