/*
 * Carries out a claw hit on a victim that has already been chosen. Sounds, blood and a slash at
 * the victim's head come first, whoever holds the weapon; then the holder decides the outcome. A
 * player's hit kills and throws the body, while a bot's goes on to `Maul`, which may leave the
 * victim alive.
 */
#include "game/weapons/arms/zombie_weapon.h"

#include "engine/physics/rigid_body.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/actor/health.h"
#include "game/characters/actor/ragdoll_controller.h"
#include "game/characters/appearance/blood_controller.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/sound/sound_manager.h"
#include "game/weapons/arms/melee_weapon.h"

namespace fennick {

void ZombieWeapon::Execute(const Ref<Character>& victim) {
    constexpr float kBloodSize = 0.5f;
    SoundManager::GetInstance()->PlayDeadSound(true, victim->audioSource);
    SoundManager::GetInstance()->PlayWeaponSound(character->role, true, victim->audioSource);

    const Vec3 head = victim->ragdollController->head->Object().GetPosition();
    // Both effects are turned along the line from the attacker to the victim's head.
    const Quat along = LookRotation(head - character->GetPosition());
    const Ref<BloodController> blood = SimplePool::Spawn(PrefabStorage::Instance->bloodController, head, along);
    blood->size = kBloodSize;
    blood->SplashBlood();
    SimplePool::Spawn(PrefabStorage::Instance->KillerSlash, head, along);

    if (!character->IsPlayer()) {
        Maul(victim);
        return;
    }
    character->Kill(victim);
    victim->ragdollController->SetRagdollActive(true);
    victim->SetCanMove(false);
    victim->ragdollController->ragdollRigidbodies.at(0)->AddForce(character->Object().GetForward() + kUp,
                                                                  ForceMode::Impulse);
}

void ZombieWeapon::Maul(const Ref<Character>& victim) {
    constexpr float kFullDamage = 10;
    constexpr float kRecoverySeconds = 1;
    // With a level factor of 1.5 and a multiple of 2, a hit takes 10 * 1.5 * 2 = 30.
    const float damage =
        kFullDamage * MeleeWeapon::GetLevelFactor() * character->characterWeaponManager->damageMultiple;
    const Ref<Health> health = victim->GetHealth();
    if (victim->IsPlayer()) {
        MeleeWeapon::VibrateForHit(damage);
        // Within a second of `takeDamageTime` the player loses no more health, although sound,
        // blood and vibration have already played. Bots get no such pause.
        if (Time::GetGameTime() - health->takeDamageTime < kRecoverySeconds) return;
    }
    health->TakeDamage(damage, character->Object());
    EventBroker::GetInstance()->EmitCombatEvent(character, victim);
    // Read after `TakeDamage`, so that it sees the health this hit has left.
    if (health->currentHealth <= 0) victim->ragdollController->SetRagdollActive(true);
}

}  // namespace fennick
