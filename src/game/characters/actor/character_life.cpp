/*
 * Gives a character its role and carries it through attacks, stuns, freezes, death, capture,
 * revival and the end of a level. SetRole has to come before attacks, health and speed are used,
 * since they read the dataRole it fills. Kill leads to Die, and Die and SoftDie share StopLiving,
 * whose effects RestoreBody and StartLiving later reverse. Revive also takes the level's player
 * role, while Renew keeps the present one. Listeners follow all this through OnRoleChanged,
 * OnKill, OnDie, OnRevive and OnRenew.
 */
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/spawn.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/actor/health.h"
#include "game/characters/actor/ragdoll_controller.h"
#include "game/characters/appearance/pet_controller.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/characters/behaviours/character_fsm.h"
#include "game/characters/camera/camera_controller.h"
#include "game/data/roles/enum_uti.h"
#include "game/data/roles/role.h"
#include "game/data/roles/role_data.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/records/stats.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/sound/vibration_uti.h"
#include "game/shell/utilities/character_animator_hashed_key.h"
#include "game/shell/utilities/vector_ulti.h"
#include "game/weapons/arms/weapon.h"
#include "game/weapons/pickups/weapon_picker_manager.h"
#include "game/world/collectibles/collector.h"

namespace fennick {
namespace {

float GetUpgradeValue(Stats::Type type) { return GameManager::stats->GetValue(type); }

// The upgrade is a share on top of normal speed: a value of 0.25 plays attacks at 1.25.
void ShowAttackSpeed(Animator& animator) { animator.SetFloat("AtkSpeed", GetUpgradeValue(Stats::Type::AtkSpeed) + 1); }

Perspective PerspectiveInPlay(const Character& character) {
    return character.IsPlayer() ? Perspective::FirstPerson : Perspective::ThirdPerson;
}

// Bots get their record's health and no upgrade. A player in a role that is not human starts from
// 30 whatever the record says, so an upgrade of 20 makes 50.
float MaxHealthOf(const Character& character) {
    constexpr float kPlayerBaseHealth = 30;
    if (!character.IsPlayer()) return character.dataRole->maxHP;
    const float base = EnumUti::IsHuman(character.role) ? character.dataRole->maxHP : kPlayerBaseHealth;
    return base + GetUpgradeValue(Stats::Type::HP);
}

}  // namespace

void Character::SetRole(Role newRole) {
    const Role oldRole = std::exchange(role, newRole);
    // The record comes first because the speed and the maximum health below are read from it. A
    // role without an entry makes `at` throw.
    dataRole = GameManager::Instance->roleDatas.at(static_cast<size_t>(role));
    skinChanger->SetZombie(!EnumUti::IsHuman(role));
    SetCanKill(MayAttackInLevel());
    characterWeaponManager->SetWeapon();
    CalculateRoleSpeed();
    GetHealth()->maxHealth = MaxHealthOf(*this);
    ShakeFOV();
    // The same role keeps its machine and the state it is in; a new role starts a fresh one.
    if (role != oldRole || !characterFSM) characterFSM = std::make_shared<CharacterFSM>(this);
    // Raised last, so that listeners find the record, weapon, speed and health of the new role in
    // place.
    OnRoleChanged.Raise(this, role);
}

// The player may attack even where there is no level; bots need one that lets them.
bool Character::MayAttackInLevel() const {
    return isPlayer || (LevelManager::Instance && LevelManager::Instance->canAIAttack);
}

void Character::DoRoleAction() {
    constexpr float kRegenerationPerSecond = 0.1f;
    if (!isAlive || isFreeze) return;
    TickBehaviour();
    // Only the player regenerates, a tenth of the maximum per second: with a maximum of 30 that is
    // 3.
    if (isPlayer) GetHealth()->Heal(GetHealth()->maxHealth * kRegenerationPerSecond * Time::GetDelta());
    OnDoRole.Raise();
}

void Character::Attack() {
    isAttacking = true;
    // CanNotAttack counts the cooldown from this moment.
    timeAttack = Time::GetGameTime();
    GetCharacterAnimator()->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Attack));
    if (isPlayer) ShowAttackSpeed(*GetCharacterAnimator());
    if (EnumUti::IsHuman(role)) {
        SoundManager::GetInstance()->PlayWeaponSound(role, false, audioSource);
    } else {
        SoundManager::GetInstance()->PlayFxSound(attackSound.at(0), audioSource);
    }
}

bool Character::CanNotAttack() {
    if (isAttacking) {
        // The end of an attack is noticed here, on the first call after the cooldown. With a
        // cooldown of 2 and an attack at 10, a call at 11.5 refuses, and one at 12 clears
        // isAttacking and goes on to the other conditions.
        if (Time::GetGameTime() - timeAttack < dataRole->GetCoolDownInterval()) return true;
        isAttacking = false;
    }
    return !(MayAttackInLevel() && canKill && characterWeaponManager->CanAttack() && skinChanger->weapon);
}

void Character::GetStunt() {
    constexpr float kStunRealSeconds = 0.4f;
    constexpr float kStunnedAnimationSpeed = 0.1f;
    // Restarts the cooldown of an attack under way, so a stunned attacker waits longer.
    timeAttack = Time::GetGameTime();
    const Ref<Animator> animator = GetCharacterAnimator();
    animator->SetTrigger("Feint");
    animator->speed = isFreeze ? 0 : kStunnedAnimationSpeed;

    // A stun on top of another prolongs it, and must not take the halved speed for the true one.
    if (!stun.IsRunning()) speedBeforeStun = roleSpeed;
    // From a speed of 6, one stun gives 3 and a second during it 1.5; recovery returns straight to
    // 6.
    roleSpeed /= 2;
    stun.Stop();
    // The animator is captured so that the one slowed is the one restored, even if the perspective
    // changes meanwhile. A character frozen in between stays at 0.
    const auto recover = [this, animator] {
        animator->speed = isFreeze ? 0 : 1;
        roleSpeed = speedBeforeStun;
    };
    stun = CallAfter(this, kStunRealSeconds, recover, TimeBase::Real);
    skinChanger->GetDamageFX();
}

void Character::Freeze() {
    isFreeze = true;
    SetAgentStopped(true);
    GetCharacterAnimator()->speed = 0;
    skinChanger->GetFreezeFX();
}

void Character::Unfreeze() {
    isFreeze = false;
    SetAgentStopped(false);
    // The perspective may have changed since the freeze.
    firstPersonAnimator->speed = thirdPersonAnimator->speed = 1;
    skinChanger->GetUnfreezeFX();
}

bool Character::Kill(const Ref<Character>& victim) {
    constexpr float kVibrationDelayRealSeconds = 0.1f;
    constexpr int kVibrationMilliseconds = 125;
    // Nothing is raised for a victim that is dead, immortal or the killer itself.
    if (!victim->isAlive || !victim->canDie || victim == this) return false;
    if (isPlayer && PlayerDataManager::Instance->GetVibrateSetting()) {
        const auto vibrate = [] { VibrateIfAllowed(kVibrationMilliseconds); };
        CallAfter(this, kVibrationDelayRealSeconds, vibrate, TimeBase::Real);
    }
    OnKill.Raise(this, victim);
    // Die tests canDie again, so a listener of OnKill that makes the victim immortal still saves
    // it.
    return victim->Die(this);
}

bool Character::Die(const Ref<Character>& killer) {
    if (!canDie) return false;
    StopLiving();
    // Must come before CleanUpCurrentWeapon, while the model is still at hand to be dropped.
    if (!isPlayer && characterWeaponManager->IsNull() && skinChanger->weapon) DropWeaponModel();
    if (dieSound) {
        SoundManager::GetInstance()->PlayFxSound(dieSound, audioSource);
    } else {
        SoundManager::GetInstance()->PlayDeadSound(false, audioSource);
    }
    OnDie.Raise(this, killer);
    characterWeaponManager->CleanUpCurrentWeapon();
    StopSequences();
    return true;
}

void Character::SoftDie(const Ref<Character>& /*killer*/) {
    constexpr int kSleepingLayer = 2;
    // An animator at speed 0 would never play the fall, so the freeze ends first.
    Unfreeze();
    StopLiving();
    GetCharacterAnimator()->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Die));
    skinChanger->SetRenderersLayer(kSleepingLayer);
    EventBroker::GetInstance()->EmitCharacterUnprop(this);
    if (dieSound && EnumUti::IsPropTeam(role)) SoundManager::GetInstance()->PlayFxSound(dieSound, groanAudioSource);
    StopSequences();
    // The component stays off until RestoreBody switches it on again.
    SetEnabled(false);
}

// Losing the right to move also stops the agent and the footsteps.
void Character::StopLiving() {
    // Ends a timed immortality as well, which would otherwise make the dead mortal again. It also
    // makes a second Die return false.
    SetCanDie(false);
    SetCanKill(false);
    SetCanMove(false);
    isAlive = false;
    isAttacking = false;
    // A body whose collider is off would fall through the floor if gravity still moved it.
    rBody->SetKinematic(true);
    selfCollider->SetEnabled(false);
}

void Character::DropWeaponModel() {
    constexpr float kDropRadius = 3;
    const Vec3 point = GetPosition() + VectorUlti::ToVectorXZ(Random::InsideUnitCircle() * kDropRadius);
    // Nothing is dropped when the random point has no navigation mesh within 3 of it.
    if (!Navigation::FindNearestPoint(point, kDropRadius)) return;
    // A pickup that cannot be made is only logged, because Die still has its sound, event and
    // cleanup to get through.
    try {
        LevelManager::Instance->weaponPickerManager->SpawnWeaponPicker(role, skinChanger->weapon, point);
    } catch (const Error& failure) {
        Log::Warning("{}", failure.what());
    }
}

void Character::BeginReTransform() {
    SetCanMove(false);
    SetCanKill(false);
    SetCanDie(false);
}

void Character::EndReTransform() {
    SetCanDie(true);
    SetCanMove(true);
    // The right to kill follows the weapon manager, not what it was before BeginReTransform.
    SetCanKill(!characterWeaponManager->IsNull());
}

void Character::GetImmortal(float duration) {
    // Also stops an immortality already running, so a new one replaces it: with 3 seconds left, a
    // call for 2 leaves 2.
    SetCanDie(false);
    immortality = Run(StayImmortal(duration));
}

Sequence Character::StayImmortal(float seconds) {
    co_await Seconds(seconds);
    // Set directly, since SetCanDie would stop the very sequence that is running here.
    canDie = true;
}

// All of it is done at once: play resumes in the next frame, and then makes whoever is alive immortal for a while.
void Character::Revive() {
    StopSequences();
    // A captive may still hang from its captor's eye, so it is moved out and turned upright first.
    Object().SetParent(GameManager::Instance->Object().GetParent());
    Object().SetRotation(kNoRotation);
    RestoreBody();
    SetRole(LevelManager::Instance->playerRole);
    skinChanger->ChangeWeapon(role);
    SetPerspective(PerspectiveInPlay(*this));
    skinChanger->InitSkill();
    // Comes after SetPerspective, because only the animator then on show gets the value.
    ShowAttackSpeed(*GetCharacterAnimator());
    StartLiving();
    GetCharacterAnimator()->SetBool(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run), false);
    OnRevive.Raise();
}

void Character::Renew(bool isResetCollector) {
    if (isResetCollector) collector->Reset();
    // A size effect still running would go on scaling the body after the reset.
    Tweens::Kill(scaleObject);
    scaleRatio = 1;
    RestoreBody();
    SetPerspective(PerspectiveInPlay(*this));
    canDieRate = 1;
    StartLiving();
    // StartLiving does not give back the right to kill. Revive gets it from SetRole, but no role
    // is set here.
    SetCanKill(MayAttackInLevel());
    canMoveWhileAttack = false;
    OnRenew.Raise();
}

void Character::RestoreBody() {
    SetEnabled(true);
    audioSource->loop = false;
    rBody->SetKinematic(false);
    selfCollider->SetEnabled(true);
    selfCollider->SetTrigger(false);
    aliveCharacter->SetActive(true);
    if (ragdollController) ragdollController->SetRagdollActive(false);
    // Only a body that lies or poses is brought back to its feet. A fresh animator starts standing anyway, and a
    // trigger left over would cut short the first thing it is told to do, such as an attack in the same frame.
    const Ref<Animator> animator = GetCharacterAnimator();
    if (animator->IsInState()) animator->SetTrigger("Revive");
}

void Character::StartLiving() {
    // Must come before SetCanMove, which stops the agent again if isFreeze is still set.
    if (isFreeze) Unfreeze();
    isAlive = true;
    isAttacking = false;
    SetCanDie(true);
    SetCanMove(true);
}

void Character::Victory() {
    constexpr float kTurnSeconds = 0.2f;
    if (isPlayer) Log::Info("Player victory");
    SetPerspective(Perspective::ThirdPerson);
    thirdPersonAnimator->SetInt("VictoryValue", Random::Range(0, TotalVictoryValue));
    thirdPersonAnimator->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Victory));
    characterWeaponManager->CleanUpCurrentWeapon();
    const SceneObject& rig = GameManager::Instance->mainCamera->Object();
    Vec3 toCamera = Flat(rig.GetPosition() - GetPosition());
    // A camera that is still at the winner's eye is about to pull straight back.
    if (isPlayer && length(toCamera) < GetSize()) toCamera = Flat(-rig.GetForward());
    Tweens::Rotate(Object(), LookRotation(toCamera), kTurnSeconds);
}

void Character::Lose() {
    SetPerspective(Perspective::ThirdPerson);
    thirdPersonAnimator->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Lose));
    characterWeaponManager->CleanUpCurrentWeapon();
}

void Character::OnLevelEnd(LevelResult /*levelResult*/) {
    // Bots and a dead player are left as they are. The player keeps canMove; only the agent, the
    // run animation and the right to kill are stopped.
    if (!isPlayer || !isAlive) return;
    GetCharacterAnimator()->SetBool(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run), false);
    SetAgentStopped(true);
    SetCanKill(false);
}

void Character::InitPet(int id) {
    // Asking for the same id keeps the pet and only initialises it again. An id outside the
    // templates, such as -1, removes the old pet and spawns none.
    if (petController && petController->id != id) std::exchange(petController, nullptr)->Object().Destroy();
    const auto& templates = PrefabStorage::Instance->Pets;
    if (!petController && id >= 0 && id < std::ssize(templates)) {
        petController = Spawn(templates[id]);
        petController->id = id;
    }
    if (!petController) return;
    petController->Init(this);
    petController->SetActive(Object().IsActive());
}

void Character::InitPetForAI() {
    constexpr int kPercentWithoutPet = 60;
    // Roughly four bots in ten get a pet. The index is drawn from the members of TypePet, and
    // InitPet ignores one that has no template.
    if (Random::Range(0, 100) >= kPercentWithoutPet) InitPet(Random::Index(EnumMembers<TypePet>().size()));
}

}  // namespace fennick
