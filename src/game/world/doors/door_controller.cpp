/*
 * Runs one opening of a door as a chain of timed calls. OpenDoor starts the sound and the swing,
 * announces the connected rooms and sets IsOpen; a delayed call then runs CloseDoor, and a second
 * one clears the flag. The motion and the sound source are sibling components, looked up at each
 * use.
 */
#include "game/world/doors/door_controller.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "engine/tween/tweens.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/prefab_storage.h"
#include "game/world/doors/door_animation_handler.h"
#include "game/world/doors/door_type.h"

namespace fennick {
namespace {

constexpr float kSwingSeconds = 1;
// Counted from the start of the swing: with a 1 second swing the closing starts at 5 and IsOpen
// clears at 6.
constexpr float kOpenSeconds = 5;

}  // namespace

CONTENT_TYPE(DoorController);

void DoorController::Describe(Schema<DoorController>& schema) {
    schema.Required("typeData", &DoorController::typeData);
    schema.Field("connectRoom", &DoorController::connectRoom);
    schema.Field("bridge", &DoorController::bridge);
    schema.AfterLoad(&CheckDoorParts);
}

void DoorController::OpenDoor(const RayHit& hit, bool /*isPlayer*/) {
    // Without this, every repeated call would queue another CloseDoor.
    if (IsOpen) return;
    PlayDoorSound(*this, typeData->OpenSound);
    Find<DoorAnimationHandler>()->OpenDoorAnimation(hit, kSwingSeconds);
    for (const int room : connectRoom) EventBroker::GetInstance()->EmitOpenRoomEvent(room);
    IsOpen = true;
    Tweens::DelayedCall(this, kOpenSeconds, [this] { CloseDoor(); });
}

void DoorController::CloseDoor() {
    if (bridge) bridge->SetActive(false);
    Find<DoorAnimationHandler>()->CloseDoorAnimation(kSwingSeconds);
    PlayDoorSound(*this, typeData->CloseSound);
    Tweens::DelayedCall(this, kSwingSeconds, [this] { IsOpen = false; });
}

void DoorController::SpawnBridge(const RayHit& hit) {
    constexpr float kBridgeDistance = 1.65f;
    // Only the direction of the hit matters, since it is normalised before the fixed distance is
    // applied.
    const Vec3 position = GetPosition() + Normalized(Flat(hit.point - GetPosition())) * kBridgeDistance;
    bridge = Spawn(PrefabStorage::Instance->navMeshBridge,
                   {Object().GetParent(), position, LookRotation(Flat(-hit.normal))});
}

}  // namespace fennick
