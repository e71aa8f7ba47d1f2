/*
 * Carries out what the concrete behaviours share, passing each request on to the character's
 * animator, collector or weapon manager.
 */
#include "game/characters/behaviours/base_npc_behaviour.h"

#include "engine/animation/animator.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/shell/utilities/character_animator_hashed_key.h"
#include "game/world/collectibles/collector.h"

namespace fennick {

void BaseNPCBehaviour::SetMovingState(bool isMoving) {
    (isMoving ? OnMoving : OnStandingStill).Raise(character);
    // A character whose speed is 0 is reported as moving but does not play the run.
    SetRunning(isMoving && character->GetSpeed() > 0);
}

bool BaseNPCBehaviour::IsFreeToMove() const { return character->CanMove() && !character->isFreeze; }

Vec3 BaseNPCBehaviour::GetOwnPosition() const { return character->GetPosition(); }

void BaseNPCBehaviour::SetRunning(bool isRunning) const {
    if (const Ref<Animator> animator = character->GetCharacterAnimator()) {
        animator->SetBool(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run), isRunning);
    }
}

void BaseNPCBehaviour::CollectPickups() const { character->collector->Collect(); }

void BaseNPCBehaviour::UpdateWeapon() const {
    // An unarmed character has no manager, and a frozen one must not attack.
    if (character->characterWeaponManager && !character->isFreeze) character->characterWeaponManager->OnUpdate();
}

}  // namespace fennick
