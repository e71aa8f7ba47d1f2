/*
 * Takes a character to a closet and hides it there. OnStart picks the closet and sets the path,
 * TickFrame starts the jump once the closet is within reach, and a timed call to Settle shuts the
 * door and claims the place. From the jump until then the character can neither move nor die.
 * OnExit may come at any of these stages, and undoes whatever has been done so far.
 */
#include "game/characters/behaviours/move_to_hide_in_closet_behaviour.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/behaviours/find_nearest.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"
#include "game/world/closets/closet_controller.h"
#include "game/world/world_api.h"

namespace fennick {

void MoveToHideInClosetBehaviour::OnStart() {
    FaceAlongPath();
    isClosing = false;
    isHiding = false;
    hideCloset = FindNearestCloset();
    if (hideCloset) agent->SetDestination(hideCloset->GetPosition());
}

void MoveToHideInClosetBehaviour::TickFrame() {
    MoveIfAble();
    CollectPickups();
    if (!hideCloset) return;
    if (isClosing) {
        // If the closet is taken while the jump is under way, another is chosen, which Settle will
        // then try to claim.
        if (hideCloset->IsContain) hideCloset = FindNearestCloset();
    } else if (!isHiding && character->CanMove() && CanReach(hideCloset->GetPosition())) {
        JumpIn();
    }
}

void MoveToHideInClosetBehaviour::OnExit() {
    // Both tweens go first, so that Settle cannot run and claim a closet after the behaviour has
    // been left.
    hideProcess.Kill();
    jump.Kill();
    if (hideCloset && hideCloset->containCharacter == character) {
        // A door that is still swinging ignores the request. Either way, the rights come back with the landing.
        hideCloset->OpenDoorManual({});
        hideCloset->ReleaseContainCharacter();
    } else {
        RestoreMovement();
        // Passing isAlive, and not true, keeps a dead character from being made able to die again.
        character->SetCanDie(character->isAlive);
    }
    character->scaleRatio = 1;
    character->GetCharacterAnimator()->SetBool("Sit", false);
    EventBroker::GetInstance()->EmitCharacterUnprop(character);
}

Ref<ClosetController> MoveToHideInClosetBehaviour::FindNearestCloset() const {
    return FindNearest(LevelManager::Instance->worldAPI->AllClosetsInMap, GetOwnPosition(),
                       [](const auto& closet) { return !closet->IsContain; });
}

void MoveToHideInClosetBehaviour::Move() {
    SetMovingState(true);
    Walk(character->GetSpeed());
    // Being put back on its feet, after a jump out of a closet, has cost it the path that it was given.
    if (hideCloset && !isHiding && HasArrived()) agent->SetDestination(hideCloset->GetPosition());
    StopRunningIfHalted();
}

void MoveToHideInClosetBehaviour::JumpIn() {
    constexpr float kJumpHeight = 4;
    constexpr float kWaitForDoorSeconds = 0.5f;
    constexpr float kJumpSeconds = 1;
    hideCloset->OpenDoorManual({});
    isClosing = true;
    character->scaleRatio = Random::Range(0.5f, 1.f);
    character->SetCanDie(false);
    character->SetCanMove(false);
    // The jump waits half a second for the door and then lasts one second, so Settle, at 0.5 + 1 =
    // 1.5 seconds, comes as it lands.
    jump = Tweens::Jump(character->Object(), hideCloset->GetPosition(), kJumpHeight, 1, kJumpSeconds)
               .SetDelay(kWaitForDoorSeconds);
    hideProcess = Tweens::DelayedCall(this, kWaitForDoorSeconds + kJumpSeconds, [this] { Settle(); });
}

void MoveToHideInClosetBehaviour::Settle() {
    jump.Kill();
    isClosing = false;
    isHiding = true;
    if (!hideCloset) return;
    hideCloset->CloseDoor();
    // A closet that accepts the character keeps it unable to move. On refusal it is set down
    // beside the closet, and the rights taken in JumpIn are given back.
    if (hideCloset->SetContainManual(character)) return;

    // Someone else got there first.
    character->SetPosition(hideCloset->GetNearestPosition());
    RestoreMovement();
    character->SetCanDie(true);
}

}  // namespace fennick
