#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/household/rooms/d_room.h"
#include "game/shell/utilities/weighted_list.h"

namespace fennick {

class Door;
class InteractableObject;
class PatrolArea;
class RoomActivitySpot;

/// A piece of a room's space, standing on `at` in the room's own space.
struct RoomBox {
    static void Describe(Schema<RoomBox>& schema);

    bool Contains(Vec3 localPoint) const;

    Vec3 at = kZero;
    Vec3 size = kZero;
};

/// A part of the house that opens at a level, with its doors, its things and those who live in it.
class Room : public Component {
public:
    static void Describe(Schema<Room>& schema);

    void Initialize();
    /// Does nothing the second time.
    void Unlock();
    void UnlockOnLevelUp(int level);
    void SpawnAi();
    Vec3 GetPatrolPosition();
    void NotifyDoorLocked();

    Ref<PatrolArea> patrolArea;
    std::vector<Ref<Door>> arrDoors;
    Ref<D_Room> roomData;
    WeightedList<std::vector<Ref<RoomActivitySpot>>> activities;
    /// Those that content lists, and from `Initialize` on all that lie within `boxes`.
    std::vector<Ref<InteractableObject>> interactables;
    bool isUnlocked = false;
    Event<Ref<AiController>> onRegisterMember;
    Event<> onUnlock;
    std::vector<Ref<AiController>> listHumanNpc;
    std::vector<Ref<AiController>> listTrendNpc;

private:
    void GatherInteractables();
    void SetInteractable(bool isOn);

    std::vector<RoomBox> boxes;
};

}  // namespace fennick
