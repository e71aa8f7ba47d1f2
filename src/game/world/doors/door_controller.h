#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/world/doors/i_openable.h"

namespace fennick {

class DoorType;

/// A door between rooms, which shuts again by itself. It needs a `DoorAnimationHandler` and an `AudioSource` beside it.
class DoorController : public Component, public IOpenable {
public:
    static void Describe(Schema<DoorController>& schema);

    void OpenDoor(const RayHit& hit, bool isPlayer) override;
    void CloseDoor() override;
    /// Lays a walkway on the side that was hit.
    void SpawnBridge(const RayHit& hit);

    /// Also while it is closing.
    bool IsOpen = false;

private:
    std::vector<int> connectRoom;
    Ref<DoorType> typeData;
    Ref<SceneObject> bridge;
};

}  // namespace fennick
