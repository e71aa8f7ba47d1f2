/*
 * Turns the decisions of a bot's machine into orders for its navigation agent. The base step
 * releases the agent, sets its speed, records the starting position and then runs pickups and the
 * weapon; the derived movers add a destination and the animation. They share one agent per
 * character, so a destination set by one mover stays in force until another replaces it.
 */
#include "game/characters/movers/ai_mover.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/shell/utilities/character_animator_hashed_key.h"
#include "game/weapons/arms/weapon.h"
#include "game/world/collectibles/collector.h"

namespace fennick {

AIMover::AIMover(const Ref<Character>& character) : MoveBehaviour(character), agent(character->GetNavAgent()) {}

void AIMover::Move() {
    Walk(character->GetSpeed());
    MoveBehaviour::Move();
    CollectAndUseWeapon();
}

void AIMover::Walk(float speed) const {
    if (agent->IsStopped()) agent->SetStopped(false);
    agent->speed = speed;
}

void AIMover::SetRunning() const {
    if (const Ref<Animator> animator = character->GetCharacterAnimator()) {
        animator->SetBool(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run), true);
    }
}

void AIMover::CollectAndUseWeapon() const {
    character->collector->Collect();
    character->characterWeaponManager->OnUpdate();
}

bool AIMover::IsNearlyThere(float distance) const { return agent->GetRemainingDistance() <= distance; }

Vec3 AIMover::GetOwnPosition() const { return character->GetPosition(); }

void AIAttack::Move() {
    AIMover::Move();
    // Clears the run flag that an earlier mover may have left set.
    SetMovingState(false);
    GetNextPosition();
    // Only while there is something to attack, and once the last swing is over: a swing at nothing, or a swing that
    // restarts on every step, would hold the character in the attack for good.
    const std::shared_ptr<Weapon> weapon = character->characterWeaponManager->weapon;
    if (!weapon || weapon->ShouldAIAttack() == AttackType::SHOULD_NOT_ATTACK || character->CanNotAttack()) return;
    character->Attack();
}

Vec3 AIAttack::GetNextPosition() {
    // A destination underfoot holds the character without the agent's stopped flag, and replaces
    // any path left from the mover before.
    agent->SetDestination(GetOwnPosition());
    return GetOwnPosition();
}

void AIMoveToTarget::Move() {
    AIMover::Move();
    GetNextPosition();
}

Vec3 AIMoveToTarget::GetNextPosition() {
    // Without an active target no new destination is set, so the agent keeps the one it had.
    if (!Target || !Target->IsActive()) return GetOwnPosition();
    SetRunning();
    agent->SetDestination(Target->GetPosition());
    return agent->GetNextPosition();
}

Vec3 AIMoveToPosition::SetPosition(Vec3 goal) {
    constexpr float kSearchDistance = 2;
    // Falling back to its own position means the caller always gets a usable goal, even when
    // nothing walkable lies within 2 units.
    position = Navigation::FindNearestPoint(goal, kSearchDistance).value_or(GetOwnPosition());
    agent->SetDestination(position);
    return position;
}

void AIMoveToPosition::Move() {
    // No destination is chosen here, so SetPosition has to be called before the walk.
    AIMover::Move();
    SetMovingState(true);
}

Vec3 AIMoveToPosition::GetNextPosition() { return agent->GetNextPosition(); }

Vec3 AIFinishPath::GetNextPosition() { return agent->GetNextPosition(); }

}  // namespace fennick
