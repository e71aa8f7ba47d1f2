#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"
#include "game/world/doors/i_openable.h"

namespace fennick {

NAMED_ENUM(ElevatorType, ENTRY, EXIT);

/// A way in or out of the level. The player's own opens at the start, and the rest once the side quest is done; only
/// the player's gaze opens one.
class ElevatorController : public Component, public IOpenable {
public:
    static void Describe(Schema<ElevatorController>& schema);

    void OpenDoor(const RayHit& hit, bool isPlayer) override;
    void CloseDoor() override;
    void SetRoleLockable();
    void SetOpenable();

    bool CanOpen = false;
    bool IsOpen = false;

private:
    void OnFirstFrame() override;
    void Open(const RayHit& hit);

    ElevatorType type = ElevatorType::ENTRY;
    std::vector<int> connectRoom;
    /// Whether facing it while it is open tells the player to look for the other one.
    bool checkValid = false;
};

}  // namespace fennick
