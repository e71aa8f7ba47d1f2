/*
 * Brings a character to a prop spot and turns it into a prop there. Steer chooses the spot
 * whenever the agent has no path left, TickFrame watches for the spot to come within reach, and
 * HopOn starts the jump and the delayed call that ends in Disguise. OnExit restores movement and
 * scale and announces the end of the disguise.
 */
#include "game/characters/behaviours/move_to_place_and_prop_behaviour.h"

#include "base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/behaviours/find_nearest.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"
#include "game/world/world_api.h"

namespace fennick {

MoveToPlaceAndPropBehaviour::MoveToPlaceAndPropBehaviour(const Ref<Character>& character) : AgentBehaviour(character) {
    Steer();
}

void MoveToPlaceAndPropBehaviour::OnStart() {
    FaceAlongPath();
    isHiding = false;
}

void MoveToPlaceAndPropBehaviour::TickFrame() {
    MoveIfAble();
    CollectPickups();
    if (!isHiding && propPosition && CanReach(propPosition->GetPosition())) HopOn();
}

void MoveToPlaceAndPropBehaviour::OnExit() {
    RestoreMovement();
    character->scaleRatio = 1;
    EventBroker::GetInstance()->EmitCharacterUnprop(character);
}

Ref<SceneObject> MoveToPlaceAndPropBehaviour::FindNearestPropPosition() const {
    return FindNearest(LevelManager::Instance->worldAPI->ObjectSpawnPoints, GetOwnPosition(),
                       [](const auto&) { return true; });
}

void MoveToPlaceAndPropBehaviour::Move() {
    SetMovingState(true);
    Walk(character->GetSpeed());
    Steer();
    StopRunningIfHalted();
}

void MoveToPlaceAndPropBehaviour::Steer() {
    // The choice is kept until the path is used up, so the character does not waver between two
    // spots as it runs.
    if (!HasArrived()) return;
    propPosition = FindNearestPropPosition();
    if (propPosition) agent->SetDestination(propPosition->GetPosition());
}

void MoveToPlaceAndPropBehaviour::HopOn() {
    constexpr float kHopHeight = 2;
    constexpr float kRunUpSeconds = 0.4f;
    constexpr float kHopSeconds = 0.6f;
    // Set before anything else is started, since TickFrame would otherwise begin another hop on
    // its next tick.
    isHiding = true;
    // Protection lasts until Disguise lifts it, 0.4 + 0.6 = 1 second later. The right to move is
    // not taken away here, so the character can keep running through the run-up.
    character->SetCanDie(false);
    character->scaleRatio = Random::Range(0.5f, 1.f);
    // The agent would hold it to the floor. It takes over again with the right to move.
    Tweens::Jump(character->Object(), propPosition->GetPosition(), kHopHeight, 1, kHopSeconds)
        .SetDelay(kRunUpSeconds)
        .OnStart(this, [this] { agent->drivesPosition = false; });
    // Taking flight does not call this off: one who is startled in mid-hop still lands as a prop.
    Tweens::DelayedCall(this, kRunUpSeconds + kHopSeconds, [this] { Disguise(); });
}

void MoveToPlaceAndPropBehaviour::Disguise() {
    // One who died in the meantime must not be made able to die again, nor be announced as a prop.
    if (!character || !character->isAlive) return;
    character->SetCanMove(false);
    character->SetCanDie(true);
    EventBroker::GetInstance()->EmitCharacterProp(character);
}

}  // namespace fennick
