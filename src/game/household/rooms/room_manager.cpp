/*
 * Gathers the rooms below it, opens those that the level has reached and shows or hides the
 * members who live in them. OnCreate fills arrRooms, on which everything else here works, so it
 * has to run before Initialize.
 */
#include "game/household/rooms/room_manager.h"

#include "engine/scene/schema.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/household/family/ai_controller.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/patrol_area.h"
#include "game/household/rooms/room.h"
#include "game/shell/utilities/list_ulti.h"

namespace fennick {

namespace {

void Show(const std::vector<Ref<AiController>>& members, bool isOn) {
    for (const Ref<AiController>& member : members) member->SetActive(isOn);
}

}  // namespace

CONTENT_TYPE(RoomManager);

void RoomManager::Describe(Schema<RoomManager>& schema) {
    schema.Required("familyController", &RoomManager::familyController);
}

void RoomManager::OnCreate() {
    Instance = this;
    arrRooms = Object().FindAllInChildren<Room>();
}

void RoomManager::Initialize(int currentLevel, bool isUnlockAllRoom) {
    for (const Ref<Room>& room : arrRooms) {
        // The listener is added before the room is initialized or unlocked, so that a member
        // registered during either step reaches the family controller.
        room->onRegisterMember.Add(familyController.Get(), &FamilyController::AddMember);
        room->Initialize();
        // At level 3 the rooms with a levelToUnlock of 3 or less open, unless all are to be opened
        // anyway.
        if (isUnlockAllRoom || currentLevel >= room->roomData->levelToUnlock) room->Unlock();
    }
    // This comes after the loop, because it hides just those members that the rooms have listed by
    // then.
    if (BriselDataManager::IsFirstTime(BriselStringHelper::FIRST_TIME_ROOM_INITIALIZE)) ToggleTrendyNpc(false);
}

Ref<Room> RoomManager::TryGetRoom(const Ref<D_Room>& dRoom) const {
    const auto found = std::ranges::find_if(arrRooms, [&](const Ref<Room>& room) { return room->roomData == dRoom; });
    return found == arrRooms.end() ? nullptr : *found;
}

Vec3 RoomManager::GetRandomPositionInUnlockedRooms() const {
    std::vector<Ref<Room>> patrolled = arrRooms;
    // A room without mini areas has no place to offer. Rooms are struck from a copy, so arrRooms
    // stays whole. At least one room needs a mini area, or there is nothing to draw from.
    std::erase_if(patrolled, [](const Ref<Room>& room) { return room->patrolArea->arrMiniAreas.empty(); });
    return ListUlti::GetRandom(patrolled)->GetPatrolPosition();
}

void RoomManager::ToggleTrendyNpc(bool isOn) {
    for (const Ref<Room>& room : arrRooms) Show(room->listTrendNpc, isOn);
}

void RoomManager::ToggleHumanNpc(bool isOn) {
    for (const Ref<Room>& room : arrRooms) Show(room->listHumanNpc, isOn);
}

}  // namespace fennick
