#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/world/doors/i_openable.h"

namespace fennick {

class DoorAnimationHandler;
class Text;

/// A door of the house. It opens for the family always and for the pet once unlocked, and shuts by itself.
class Door : public Component, public IOpenable {
public:
    static void Describe(Schema<Door>& schema);

    void OpenDoor(const RayHit& hit, bool isPlayer) override;
    void CloseDoor() override;
    /// Writes the level, as the player counts it, on the signs of the locked door.
    void ShowLevel(int level);
    void Unlock();

    bool IsLock = true;
    bool isOpen = false;
    Event<> OnOpenButLocked;
    Event<> OnUnlock;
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
    std::vector<Ref<Text>> levelLabels;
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
