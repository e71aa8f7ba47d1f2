/*
 * Opens and shuts the house doors, and lets walkers open them by facing them. HumanInteract casts
 * a ray every frame and calls OpenDoor on what it hits, so OpenDoor must cope with being called
 * again and again. An opened door closes itself through two delayed calls, and isOpen blocks new
 * openings until the second has run.
 */
#include "game/household/rooms/door.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/household/rooms/room_manager.h"
#include "game/world/doors/door_animation_handler.h"

namespace fennick {

namespace {

constexpr float kSwingSeconds = 1;
constexpr float kStayOpenSeconds = 5;

constexpr float kRayHeight = 2.25f;
constexpr float kReach = 3;
constexpr float kPushForce = 4;

}  // namespace

CONTENT_TYPE(Door);
CONTENT_TYPE(HumanInteract);

void Door::Describe(Schema<Door>& schema) {
    schema.Field("IsLock", &Door::IsLock);
    schema.Field("isBlockIfNotUnlock", &Door::isBlockIfNotUnlock);
    schema.Field("objBlock", &Door::objBlock);
    schema.Field("doorAnimationHandler", &Door::doorAnimationHandler);
    schema.Field("levelLabels", &Door::levelLabels);
    schema.Field("OnUnlock", &Door::OnUnlock);
    schema.Field("OnOpenDoor", &Door::OnOpenDoor);
    schema.Field("OnCloseDoor", &Door::OnCloseDoor);
    schema.Field("OnCloseDoorEnd", &Door::OnCloseDoorEnd);
}

void Door::OnFirstFrame() {
    // A handler set in content wins; the search is only the fallback.
    if (!doorAnimationHandler) doorAnimationHandler = Find<DoorAnimationHandler>();
}

void Door::ShowLevel(int level) {
    for (const Ref<Text>& label : levelLabels) label->text = fmt::format("Level {}", level);
}

void Door::Unlock() {
    // The lock is cleared first because UpdateBlock reads it, and listeners of OnUnlock then find
    // the door unlocked.
    IsLock = false;
    UpdateBlock();
    OnUnlock.Raise();
}

void Door::UpdateBlock() {
    // objBlock is touched only when blocking is on, so other doors can leave it empty.
    if (isBlockIfNotUnlock) objBlock->SetActive(IsLock);
}

void Door::OpenDoor(const RayHit& hit, bool isPlayer) {
    UpdateBlock();
    if (isPlayer && IsLock) {
        OnOpenButLocked.Raise();
        return;
    }
    // Stands before the isOpen test, so the pet also triggers it at a door that a family member
    // has opened.
    if (isPlayer) RoomManager::Instance->ToggleTrendyNpc(true);
    if (isOpen) return;

    doorAnimationHandler->OpenDoorAnimation(hit, kSwingSeconds);
    OnOpenDoor.Raise();
    isOpen = true;
    // Opened at second 0, the door starts to close at 5, and isOpen falls at 6.
    Tweens::DelayedCall(this, kStayOpenSeconds, [this] { CloseDoor(); });
}

void Door::CloseDoor() {
    doorAnimationHandler->CloseDoorAnimation(kSwingSeconds);
    OnCloseDoor.Raise();
    Tweens::DelayedCall(this, kSwingSeconds, [this] {
        OnCloseDoorEnd.Raise();
        // Cleared only after the swing, so a walker in front cannot reopen the door while it is
        // still closing.
        isOpen = false;
    });
}

void HumanInteract::Describe(Schema<HumanInteract>& schema) { schema.Field("isPlayer", &HumanInteract::isPlayer); }

void HumanInteract::OnCreate() { layers = LayerMask::Of({"Door", "Collectibles"}); }

void HumanInteract::OnFrame() {
    const Ray ahead{GetPosition() + kUp * kRayHeight, Object().GetForward()};
    const std::optional<RayHit> hit = Physics::CastRay(ahead, kReach, {layers});
    if (!hit) return;

    // The collider may sit on a child of the door, hence the search through parents. Anything
    // openable is opened and never pushed, even if it has a body.
    if (const Ref<IOpenable> door = hit->collider->Object().FindInParents<IOpenable>()) {
        door->OpenDoor(*hit, isPlayer);
    } else if (const Ref<RigidBody> body = hit->collider->GetBody()) {
        // The normal points back at the walker, so the minus sign pushes the thing away: a normal
        // of (0, 0, -1) gives a force of (0, 0, 4).
        body->AddForceAt(-kPushForce * hit->normal, hit->point);
    }
}

}  // namespace fennick
