/*
 * Searches closets one per visit. OnStart chooses one and sets off, TickFrame walks until it is
 * within reach, and LookInside opens the door and starts the timer that ends the visit. IsReach
 * and IsFinish carry the progress, and the list of tried closets outlives a visit, so the next one
 * prefers a closet not yet opened.
 */
#include "game/characters/behaviours/move_to_open_closet_behaviour.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/behaviours/find_nearest.h"
#include "game/shell/level/level_manager.h"
#include "game/world/closets/closet_controller.h"
#include "game/world/world_api.h"

namespace fennick {

void MoveToOpenClosetBehaviour::OnStart() {
    constexpr float kFarthestCloset = 30;
    FaceAlongPath();
    findCloset = FindNearestCloset();
    // A closet 31 units off ends the visit at once, just as finding none does.
    IsFinish = !findCloset || distance(findCloset->GetPosition(), GetOwnPosition()) > kFarthestCloset;
    if (IsFinish) return;
    agent->SetDestination(findCloset->GetPosition());
    // The node is entered again and again, so the flag of the previous visit must be cleared
    // before TickFrame reads it.
    IsReach = false;
}

void MoveToOpenClosetBehaviour::TickFrame() {
    if (!findCloset) {
        IsFinish = true;
        return;
    }
    // The end of a put-down gives back the right to move, even in the middle of a look inside.
    if (!IsReach) MoveIfAble();
    CollectPickups();
    UpdateWeapon();
    if (!IsReach && CanReach(findCloset->GetPosition())) LookInside();
}

void MoveToOpenClosetBehaviour::OnExit() {
    RestoreMovement();
    // Only a door that this visit opened is shut.
    if (IsReach && findCloset) findCloset->CloseDoor();
}

Ref<ClosetController> MoveToOpenClosetBehaviour::FindNearestCloset() const {
    constexpr float kSameFloorHeight = 2;
    const Vec3 here = GetOwnPosition();
    return FindNearest(LevelManager::Instance->worldAPI->AllClosetsInMap, here, [&](const auto& closet) {
        return std::ranges::find(traversedClosets, closet) == traversedClosets.end() &&
               std::abs(closet->GetPosition().y - here.y) <= kSameFloorHeight;
    });
}

void MoveToOpenClosetBehaviour::Move() {
    constexpr float kStrollShare = 0.7f;
    SetMovingState(true);
    // At a speed of 5 it walks at 3.5.
    Walk(character->GetSpeed() * kStrollShare);
    agent->SetDestination(findCloset->GetPosition());
}

void MoveToOpenClosetBehaviour::LookInside() {
    constexpr float kTurnSeconds = 0.6f;
    constexpr float kLookSeconds = 2.5f;
    findCloset->OpenDoorManual({});
    character->SetCanMove(false);
    // From here on TickFrame neither moves the character nor calls LookInside again, so the door
    // is opened once a visit.
    IsReach = true;
    Tweens::LookAt(character->Object(), findCloset->GetPosition(), kTurnSeconds);
    traversedClosets.push_back(findCloset);
    Tweens::DelayedCall(this, kLookSeconds, [this] { IsFinish = true; });
}

}  // namespace fennick
