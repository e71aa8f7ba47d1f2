/*
 * Takes a dig from aim to finished hole. Dig checks the state, the energy and the line of sight
 * before it starts a terrain stroke; FinishDig then saves the soil, charges the battery and starts
 * the cooldown, which OnFrame ends. runningDig and inCooldown carry the state between these steps,
 * and a new dig needs both clear.
 */
#include "game/house/digging/digging_core.h"

#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/terrain/voxel_terrain.h"
#include "game/house/digging/d_digging.h"
#include "game/house/digging/digger_battery.h"
#include "game/house/digging/digger_inventory.h"
#include "game/house/digging/digger_shovel.h"
#include "game/house/digging/digger_upgrade.h"
#include "game/house/digging/ore_spawner.h"
#include "game/house/digging/ui_info_digger.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_notify.h"

namespace fennick {

CONTENT_TYPE(DiggingCore);

void DiggingCore::Describe(Schema<DiggingCore>& schema) {
    schema.Required("_camera", &DiggingCore::_camera);
    schema.Required("digRuntime", &DiggingCore::digRuntime);
    schema.Field("cooldown", &DiggingCore::cooldown);
    schema.Required("whatIsDiggable", &DiggingCore::whatIsDiggable);
    schema.Field("whatBlocksDigging", &DiggingCore::whatBlocksDigging);
    schema.Required("shovelController", &DiggingCore::shovelController);
    schema.Required("battery", &DiggingCore::battery);
    schema.Required("upgrader", &DiggingCore::upgrader);
    schema.Required("inventory", &DiggingCore::inventory);
    schema.Required("oreSpawner", &DiggingCore::oreSpawner);
    schema.Required("data", &DiggingCore::data);
    schema.Field("OnDigSucceed", &DiggingCore::OnDigSucceed);
    schema.Operation("ToggleInitiliazeEvent", &DiggingCore::ToggleInitiliazeEvent);
}

void DiggingCore::Initialize() {
    // The screen is hooked up before the battery and the bag start, so that what they raise below
    // reaches it.
    if (const Ref<UiBrain> screens = UiBrain::Instance; screens && screens->uiInfoDigger) {
        inventory->OnUpdateInventoryToUi.Add(screens->uiInfoDigger.Get(), &UiInfoDigger::UpdateInventory);
        battery->OnUpdateEnergyPercent.Add(screens->uiInfoDigger.Get(), &UiInfoDigger::UpdateBattery);
    }
    oreSpawner->RuntimeInitialize();
    battery->Initialize();
    inventory->Report();
    shovelController->Initialize();
}

// The first caller keeps the slot: later callbacks are dropped until ToggleInitiliazeEvent(false)
// opens it again. The old callbacks stay in force until the next call replaces them.
void DiggingCore::InitializeEvents(Callback onStart, Callback onReset) {
    if (isInitializeEvent) return;
    isInitializeEvent = true;
    OnDigStart = std::move(onStart);
    OnDigReset = std::move(onReset);
}

// A Size of 2 with a bonus of 0.5 gives 3.
float DiggingCore::GetDigSize() const { return data->Size() * (1 + data->GetBonus(TypeDigUpgrade::Shovel)); }

void DiggingCore::Dig() {
    constexpr float kReach = 100;
    if (IsDigging() || inCooldown) return;
    if (!battery->IsEnoughEnergy()) {
        return UiBrain::Instance->uiNotify->Notify("NOT ENOUGH ENERGY!! RECHARGE YOUR BATTERY");
    }
    const Ray aim{_camera->GetPosition(), _camera->GetForward()};
    const auto hit = Physics::CastRay(aim, kReach, {whatIsDiggable});
    if (!hit) return;
    // Only soil in sight is dug: not through a wall, a floor or the bed's own sides.
    if (Physics::CastRay(aim, hit->distance, {whatBlocksDigging, Triggers::Ignore})) return;

    const float size = GetDigSize();
    Log::Info("DIG SIZE {}", size);
    // Called only once the aim has passed, so a miss sets off no poke.
    if (OnDigStart) OnDigStart();
    const TerrainStroke stroke{.brush = data->BrushType(),
                               .action = TerrainAction::Dig,
                               .textureIndex = 1,
                               .opacity = data->Opacity(),
                               .size = size,
                               .stalagmiteHeight = 8,
                               .stalagmiteUpsideDown = false,
                               .opacityIsTarget = false};
    // A nonzero id marks the dig as under way until FinishDig clears it.
    runningDig = digRuntime->ModifyAsync(hit->point, stroke, {this, [this] { FinishDig(); }});
}

// Listeners of OnDigSucceed run while runningDig is still set, so a Dig called from one of them
// does nothing. The cooldown starts in the same call that clears the id, which leaves no gap for a
// second dig.
void DiggingCore::FinishDig() {
    digRuntime->PersistAll();
    OnDigSucceed.Raise();
    runningDig = 0;
    inCooldown = true;
    battery->ConsumeEnergyPerDig();
    // Has to follow the stroke, since it tests the soil as it now stands.
    oreSpawner->ReleaseUncoveredOres();
}

void DiggingCore::OnFrame() {
    if (!inCooldown) return;
    currentTimer += Time::GetDelta();
    // With a cooldown of 0.1 and frames of 0.04, the third frame ends it at 0.12; the surplus is
    // dropped.
    if (currentTimer < cooldown) return;
    currentTimer = 0;
    inCooldown = false;
    if (OnDigReset) OnDigReset();
}

}  // namespace fennick
