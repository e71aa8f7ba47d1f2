/*
 * Turns a cone hit into damage, with different rules for the player and for everyone else. Execute
 * works out the damage, lets a recently hurt player off, and only then applies sound, health loss,
 * ragdoll, shove and blood. The player's stats enter through CalculateDamage, as armour when it is
 * hit and as a bonus when it hits.
 */
#include "game/weapons/arms/melee_weapon.h"

#include "base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/actor/health.h"
#include "game/characters/actor/ragdoll_controller.h"
#include "game/characters/appearance/blood_controller.h"
#include "game/data/roles/armed_role_data.h"
#include "game/data/roles/enum_uti.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/records/data_level.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/sound/vibration_uti.h"

namespace fennick {

float MeleeWeapon::GetLevelFactor() {
    constexpr float kFirstLevelShare = 0.25f;
    constexpr float kShareGainedPerLevel = 0.0125f;
    const auto level = static_cast<float>(GameManager::Instance->dataLevel->displayLevel);
    // Level 21 gives 0.25 + 0.0125 * 20 = 0.5; the cap stops the growth at full strength.
    return std::min(kFirstLevelShare + kShareGainedPerLevel * (level - 1), 1.f);
}

void MeleeWeapon::VibrateForHit(float damage) {
    constexpr float kLeastMilliseconds = 50;
    constexpr float kExtraMilliseconds = 70;
    const float share = damage / LevelManager::Instance->player->GetHealth()->maxHealth;
    // A hit for 25 of 100 health gives 50 + 70 * 0.25 = 67.5, cut to 67; the clamp holds overkill
    // at 120 milliseconds.
    VibrateIfAllowed(static_cast<int>(kLeastMilliseconds + kExtraMilliseconds * std::clamp(share, 0.f, 1.f)));
}

float MeleeWeapon::CalculateDamage(const Ref<Character>& victim) const {
    constexpr float kLeastRoll = 0.8f, kMostRoll = 1.2f;
    constexpr float kShareOnPlayer = 0.3f;
    const float base = Random::Range(kLeastRoll, kMostRoll) * fieldOfView.parameter->damage *
                       character->characterWeaponManager->damageMultiple;
    const Stats& stats = *GameManager::stats;
    if (victim->IsPlayer()) {
        // Armour comes off after both scalings, so a point of it counts for more at low levels: a
        // base of 20 at level 21 is 20 * 0.5 * 0.3 = 3 before armour.
        return std::max(base * GetLevelFactor() * kShareOnPlayer - Stats::armorIncreasePerLevel * stats.armor, 0.f);
    }
    // The bonus is added after the roll and the multiplier, so neither scales it.
    if (character->IsPlayer()) return base + Stats::DamageIncreasePerLevel * stats.damage;
    return base;
}

void MeleeWeapon::Execute(const Ref<Character>& victim) {
    // The player is spared hits that come too close together; a human player longer than a monster.
    constexpr float kHumanRecoverySeconds = 1;
    constexpr float kMonsterRecoverySeconds = 0.5f;
    constexpr float kKnockBack = 1.5f;
    constexpr float kKnockBackSeconds = 0.3f;

    const float damage = CalculateDamage(victim);
    const Ref<Health> health = victim->GetHealth();
    if (victim->IsPlayer()) {
        VibrateForHit(damage);
        const float recovery = EnumUti::IsHuman(victim->role) ? kHumanRecoverySeconds : kMonsterRecoverySeconds;
        // A hit inside the recovery time ends here, without damage, event or blood.
        if (Time::GetGameTime() - health->takeDamageTime < recovery) return;
    }

    SoundManager::GetInstance()->PlayWeaponSound(character->role, true, victim->audioSource);
    health->TakeDamage(damage, character->Object());
    EventBroker::GetInstance()->EmitCombatEvent(character, victim);
    if (health->currentHealth <= 0) victim->ragdollController->SetRagdollActive(true);
    if (!victim->IsPlayer()) {
        victim->GetStunt();
        // The shove follows the attacker's forward axis, not the line between the two, and a
        // victim that has just died gets it too.
        Tweens::Move(victim->Object(), victim->GetPosition() + character->Object().GetForward() * kKnockBack,
                     kKnockBackSeconds);
    }

    const Vec3 body = victim->ragdollController->ragdollRigidbodies.at(0)->Object().GetPosition();
    SimplePool::Spawn(PrefabStorage::Instance->bloodController, body, GetBloodRotation())->SplashBlood();
}

// Looking straight down leaves the world's up axis unable to fix the roll, so the forward axis is
// given as up.
Quat BatWeapon::GetBloodRotation() const { return LookRotation(kDown, kForward); }

Quat SwordWeapon::GetBloodRotation() const { return LookRotation(-character->Object().GetForward()); }

}  // namespace fennick
