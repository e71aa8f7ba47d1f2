#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace fennick {

class Character;
class DoorType;
struct RayHit;

NAMED_ENUM(ClosetInteractType, Close, Open);

/// A hiding place for one. The player works it with the Open and Close buttons, and bots through the manual
/// operations. It needs a `DoorAnimationHandler` and an `AudioSource` beside it.
class ClosetController : public Component {
public:
    static void Describe(Schema<ClosetController>& schema);

    /// Only in a frame in which the Open button was pressed. It then stays open.
    void OpenDoor(const RayHit& hit);
    /// Throws out whoever is inside, and closes again after a while.
    void OpenDoorManual(const RayHit& hit);
    void CloseDoor();
    void CloseDoorManual();

    // Both refuse an occupied closet, and say whether they took the character.
    bool SetContain(const Ref<Character>& character);
    /// At once, with no jump, and through a closed door too.
    bool SetContainManual(const Ref<Character>& character);
    void ReleaseContainCharacter();
    /// Stands the occupant before the doors at once, and cuts to a view of it from the room.
    void PresentOccupant();

    /// The place on the floor to which an occupant jumps out.
    Vec3 GetNearestPosition() const;
    Sequence ShowFXDisappear(float delay, Ref<Character> character);

    Event<> OnInteract;
    bool IsOpen = false;
    /// The door is moving, and refuses every request.
    bool IsLock = false;
    /// Until the jump out has landed.
    bool IsContain = false;
    Ref<Character> containCharacter;
    Ref<SceneObject> hidePos;
    Vec3 nearestPos;

private:
    enum class Opener { Player, Bot };

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void UpdateButtons(bool isInReach);
    void AnswerButtons(const Ref<Character>& player);
    void SwingOpen(const RayHit& hit, Opener opener);
    void SwingShut(Opener opener);
    Sequence FinishSwing(Opener opener);
    Vec3 GetHidePosition() const;
    void Admit(const Ref<Character>& character);
    static void Conceal(const Ref<Character>& character);
    void LandInside();
    void LandOutside();

    Ref<DoorType> typeData;
    Tween jump;
    bool isLeaving = false;
    bool isInteracting = false;
    bool isCountDown = false;
    /// Seconds that the door has stood open.
    float currentTime = -1;
};

}  // namespace fennick
