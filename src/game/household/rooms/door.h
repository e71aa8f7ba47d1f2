#pragma once

#include "engine/scene/component.h"
#include "game/world/doors/i_openable.h"

namespace fennick {

class DoorAnimationHandler;

/// A door of the house. It opens for the family always and for the pet once unlocked, and shuts by itself.
class Door : public Component, public IOpenable {
public:
    static void Describe(Schema<Door>& schema);

    void OpenDoor(const RayHit& hit, bool isPlayer) override;
    void CloseDoor() override;
    void Unlock();

    bool IsLock = true;
    bool isOpen = false;
    Event<> OnOpenButLocked;
    Event<> OnOpenDoor;
    Event<> OnCloseDoor;
    Event<> OnCloseDoorEnd;

private:
    void OnFirstFrame() override;
    void UpdateBlock();

    bool isBlockIfNotUnlock = false;
    /// Keeps the pet from slipping through behind a family member.
    Ref<SceneObject> objBlock;
    Ref<DoorAnimationHandler> doorAnimationHandler;
};

/// Opens the doors that a walker faces.
class HumanInteract : public Component {
public:
    static void Describe(Schema<HumanInteract>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;

    bool isPlayer = false;
    LayerMask layers;
};

}  // namespace fennick
