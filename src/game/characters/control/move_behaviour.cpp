/*
 * Holds what the movers have in common: the start of the last step, the news of walking or
 * standing, and the dust. SetMovingState and SpawnSmoke share the time of the last puff, so a stop
 * reported to the first affects the second.
 */
#include "game/characters/control/move_behaviour.h"

#include "engine/animation/animator.h"
#include "game/characters/actor/character.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/utilities/character_animator_hashed_key.h"

namespace fennick {

MoveBehaviour::MoveBehaviour(const Ref<Character>& character)
    : CharacterBehaviour(character), rBody(character->rBody), selfCollider(character->selfCollider) {}

void MoveBehaviour::Move() { previousPosition = character->GetPosition(); }

void MoveBehaviour::SetMovingState(bool isMoving) {
    (isMoving ? OnMoving : OnStandingStill).Raise(character);
    // Minus infinity makes the elapsed time infinite, so the first puff after a stop does not wait
    // out the two seconds.
    if (!isMoving) lastProducedSmokeTime = -kInfinity;
    if (const Ref<Animator> animator = character->GetCharacterAnimator()) {
        // A mover may report walking at speed zero; the run flag then stays off.
        animator->SetBool(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run),
                          isMoving && character->GetSpeed() > 0);
    }
}

Vec3 MoveBehaviour::GetMoveDistance(Vec3 nextMovePosition) const { return nextMovePosition - character->GetPosition(); }

void MoveBehaviour::SpawnSmoke(Vec3 position) {
    constexpr float kSecondsBetweenPuffs = 2;
    if (character->GetSpeed() == 0 || Time::GetGameTime() - lastProducedSmokeTime <= kSecondsBetweenPuffs) return;
    if (character->smokeMovementFX) SimplePool::Spawn(character->smokeMovementFX, position, kNoRotation);
    lastProducedSmokeTime = Time::GetGameTime();
}

}  // namespace fennick
