#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class D_Room;
class FamilyController;
class Room;

/// The rooms of the house, which are the `Room`s below it.
class RoomManager : public Component {
public:
    static inline Ref<RoomManager> Instance;

    static void Describe(Schema<RoomManager>& schema);

    void Initialize(int currentLevel, bool isUnlockAllRoom);
    /// Empty when no room has that data.
    Ref<Room> TryGetRoom(const Ref<D_Room>& dRoom) const;
    /// A place to walk to in any room that has a patrol, locked or not.
    Vec3 GetRandomPositionInUnlockedRooms() const;
    void ToggleTrendyNpc(bool isOn);
    void ToggleHumanNpc(bool isOn);

    Ref<FamilyController> familyController;
    std::vector<Ref<Room>> arrRooms;

private:
    void OnCreate() override;
};

}  // namespace fennick
