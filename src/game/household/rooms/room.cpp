/*
 * Runs a room from locked to unlocked. Initialize hooks up the doors, collects the things that lie
 * inside the room's boxes and switches them off; Unlock switches them on, spawns the residents and
 * unlocks the doors. Initialize must come before Unlock, or the things it switches off would stay
 * off.
 */
#include "game/household/rooms/room.h"

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_notify.h"
#include "game/household/family/ai_controller.h"
#include "game/household/objects/interactable_object.h"
#include "game/household/rooms/door.h"
#include "game/household/rooms/patrol_area.h"
#include "game/household/rooms/room_activity_spot.h"

namespace fennick {

namespace {

bool LivesHereThisRun(const RoomInfoNpc& npc) {
    if (!npc.isAppearOccasionally) return true;
    const bool isFirstRun = BriselDataManager::IsFirstTime(BriselStringHelper::FIRST_TIME_ROOM_INITIALIZE);
    // An occasional resident whose appearOrder is neither 0 nor 1 matches no run and is not
    // spawned.
    return npc.appearOrder == (isFirstRun ? 0 : 1);
}

}  // namespace

CONTENT_TYPE(Room);

void RoomBox::Describe(Schema<RoomBox>& schema) {
    schema.Field("at", &RoomBox::at);
    schema.Required("size", &RoomBox::size);
}

bool RoomBox::Contains(Vec3 localPoint) const {
    // A box is placed by the middle of its base, so half the height is taken off. With at = 0 and
    // size (4, 3, 4), x runs from -2 to 2 and y from 0 to 3, edges included.
    const Vec3 fromMiddle = localPoint - at - kUp * (size.y / 2);
    return glm::all(glm::lessThanEqual(glm::abs(fromMiddle), size / 2.f));
}

void Room::Describe(Schema<Room>& schema) {
    schema.Required("roomData", &Room::roomData);
    schema.Required("patrolArea", &Room::patrolArea);
    schema.Field("arrDoors", &Room::arrDoors);
    schema.Field("activities", &Room::activities);
    schema.Field("interactables", &Room::interactables);
    schema.Field("boxes", &Room::boxes);
    schema.Field("onUnlock", &Room::onUnlock);
}

void Room::Initialize() {
    listHumanNpc.clear();
    listTrendNpc.clear();
    for (const Ref<Door>& door : arrDoors) {
        door->OnOpenButLocked.Add(this, &Room::NotifyDoorLocked);
        // The level is stored from 0 but shown from 1: a stored 4 reads "Level 5".
        door->ShowLevel(roomData->levelToUnlock + 1);
    }
    // Has to run before the switch-off, because it collects only things that are still
    // interactable. What was off from the start is not collected, so unlocking does not turn it
    // on.
    GatherInteractables();
    SetInteractable(false);
}

void Room::GatherInteractables() {
    for (const Ref<InteractableObject>& thing : Scenes::FindAll<InteractableObject>(Search::IncludeHidden)) {
        // Testing in the room's own space lets the boxes turn and move with the room.
        const Vec3 place = Object().PointToLocal(thing->GetPosition());
        const bool isInside = std::ranges::any_of(boxes, [&](const RoomBox& box) { return box.Contains(place); });
        if (isInside && thing->isInteractable) interactables.push_back(thing);
    }
}

void Room::SetInteractable(bool isOn) {
    for (const Ref<InteractableObject>& thing : interactables) {
        // A collected thing may be gone by the time the room unlocks.
        if (thing) thing->isInteractable = isOn;
    }
}

void Room::Unlock() {
    if (isUnlocked) return;
    // Set before the event, so a listener that calls Unlock again returns at once and no resident
    // is spawned twice.
    isUnlocked = true;
    onUnlock.Raise();
    SetInteractable(true);
    SpawnAi();
    for (const Ref<Door>& door : arrDoors) door->Unlock();
}

void Room::UnlockOnLevelUp(int level) {
    // Expects the level as stored, counted from 0, and reacts to that exact level alone.
    if (level == roomData->levelToUnlock) Unlock();
}

void Room::SpawnAi() {
    if (!roomData->hasAi) return;
    for (const RoomInfoNpc& npc : roomData->npcInfos) {
        if (!LivesHereThisRun(npc)) continue;
        const Ref<AiController> member = Spawn(npc.aiPrefab, {Object(), GetPatrolPosition(), kNoRotation});
        // The room is set before the member is announced, so listeners of onRegisterMember can
        // rely on it.
        member->SetRoom(this);
        onRegisterMember.Raise(member);
        (npc.isTrendNpc ? listTrendNpc : listHumanNpc).push_back(member);
    }
}

Vec3 Room::GetPatrolPosition() { return patrolArea->GetRandomPositionInArea(); }

void Room::NotifyDoorLocked() {
    RudozoVidur::Instance->uiBrain->uiNotify->ShowWarning(
        fmt::format("Unlock at level {0}", roomData->levelToUnlock + 1));
}

}  // namespace fennick
