/*
 * Opens a lift when its CanOpen flag allows it and tells the rest of the game through broker
 * events. The flag is set by role when the level starts and unconditionally when a side quest
 * completes. The player's gaze and the timed opening both end in Open, which emits the events for
 * an ENTRY or an EXIT lift.
 */
#include "game/world/doors/elevator_controller.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/data/roles/enum_uti.h"
#include "game/screens/hub/ui_controller.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/world/doors/door_animation_handler.h"
#include "game/world/quests/side_quest_manager.h"

namespace fennick {
namespace {

constexpr float kSlideSeconds = 1;
constexpr float kArrivalSeconds = 3.5f;

}  // namespace

CONTENT_TYPE(ElevatorController);

void ElevatorController::Describe(Schema<ElevatorController>& schema) {
    schema.Field("type", &ElevatorController::type);
    schema.Field("connectRoom", &ElevatorController::connectRoom);
    schema.Field("CanOpen", &ElevatorController::CanOpen);
    schema.AfterLoad([](const ElevatorController& elevator) {
        if (!elevator.Find<DoorAnimationHandler>()) throw Error("an elevator needs a door animation handler beside it");
    });
}

void ElevatorController::OnFirstFrame() {
    EventBroker::GetInstance()->OnLevelStart.Add(this, &ElevatorController::SetRoleLockable);
    EventBroker::GetInstance()->OnSideQuestCompleted.Add(this, &ElevatorController::SetOpenable);
}

void ElevatorController::SetRoleLockable() {
    // True when both tests agree: a human role gets the ENTRY lift (true == true), any other role
    // the EXIT lift (false == false). The two mixed cases give false.
    CanOpen = EnumUti::IsHuman(LevelManager::Instance->playerRole) == (type == ElevatorType::ENTRY);
    // Calls Open directly with an empty hit, as no one is facing the lift; OpenDoor would demand a
    // player.
    if (CanOpen) Tweens::DelayedCall(this, kArrivalSeconds, [this] { Open({}); });
}

void ElevatorController::SetOpenable() {
    CanOpen = true;
    // This also reaches the lift that already stands open, so facing that one now plays the hint
    // instead of doing nothing.
    if (SideQuestManager::Instance && SideQuestManager::Instance->currentQuest != 0) checkValid = true;
}

void ElevatorController::OpenDoor(const RayHit& hit, bool isPlayer) {
    // A lift is the player's way out: a bot that happens to look at it must not end the level for them.
    if (isPlayer) Open(hit);
}

void ElevatorController::Open(const RayHit& hit) {
    if (!CanOpen) return;
    // An open lift leaves here either way, so the room and arrival events go out once per opening.
    if (IsOpen) {
        if (!checkValid) return;
        Log::Info("Not this elevator");
        GameManager::Instance->uiController->PlayNotValidElevAdlib();
        return;
    }

    Find<DoorAnimationHandler>()->OpenDoorAnimation(hit, kSlideSeconds);
    IsOpen = true;
    const Ref<EventBroker> events = EventBroker::GetInstance();
    for (const int room : connectRoom) events->EmitOpenRoomEvent(room);
    if (type == ElevatorType::EXIT) {
        events->EmitOnReachExitElevator();
    } else {
        events->EmitOnReachEntryElevator();
    }
}

void ElevatorController::CloseDoor() {
    if (!IsOpen) return;
    Find<DoorAnimationHandler>()->CloseDoorAnimation(kSlideSeconds);
    // Cleared as the slide starts, not when it ends.
    IsOpen = false;
}

}  // namespace fennick
