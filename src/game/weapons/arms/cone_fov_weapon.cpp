/*
 * Drives a weapon that attacks what its holder's vision cone meets. Between attacks, an update
 * redraws the cone and starts the holder's attack if the look found a character or a prop; the hit
 * itself falls later, in OnAttackFrame. That step tests the level's characters afresh by geometry,
 * but breaks the props remembered from the last look. Renew must have set the cone's parameter
 * before updates run, and subclasses change the outcome through CanKill, Execute, IsBusy and
 * OnObjectBroken.
 */
#include "game/weapons/arms/cone_fov_weapon.h"

#include "game/characters/actor/character.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/armed_role_data.h"
#include "game/data/roles/role.h"
#include "game/data/shop/data_texture_skin.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/rules/rules_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/world/breakables/breakable_object.h"

namespace fennick {

ConeFOVWeapon::ConeFOVWeapon(const Ref<Character>& character)
    : Weapon(character), fieldOfView(character, character->fovMeshFilter) {}

void ConeFOVWeapon::Renew() {
    CleanUp();
    fieldOfView.parameter = dynamic_cast<ConeFOVData*>(character->dataRole.Get());
    if (!fieldOfView.parameter) {
        throw Error("The role's record is not a ConeFOVData. Role: {}. Skin: {}", ToString(character->role),
                    ToString(static_cast<Skin>(character->skinChanger->skin)));
    }
    // Takes a first look at once, so the new cone is drawn without waiting for the next update;
    // this may already start an attack.
    OnUpdate();
}

void ConeFOVWeapon::OnUpdate() {
    // A holder that cannot kill loses its cone altogether, whereas the later return keeps the last
    // look's results.
    if (!character->CanKill()) {
        fieldOfView.DeleteFieldOfView();
        return;
    }
    // No look is taken during an attack, so the attack frame still knows the props that set it off.
    if (character->CanNotAttack() || IsBusy()) return;
    fieldOfView.DrawFieldOfView();
    if (HasTargetInRange()) character->Attack();
}

bool ConeFOVWeapon::CanAttack() const { return !character->isAttacking; }

bool ConeFOVWeapon::HasTargetInRange() const {
    return !fieldOfView.characters.empty() || !fieldOfView.breakableObjectsInView.empty();
}

// Goes by the level's list rather than the last look, so it does not depend on OnUpdate having
// collected anyone, and props do not count.
AttackType ConeFOVWeapon::ShouldAIAttack() const {
    const auto isInReach = [this](const Ref<Character>& target) {
        return IsFairGame(target) && CanAttack() && target->isAlive &&
               IsInRange(target->GetPosition(), target->GetSize() * target->scaleRatio);
    };
    const bool found = std::ranges::any_of(GameManager::Instance->GetCurrentLevelManager()->characters, isInReach);
    return found ? AttackType::ATTACK_CHARACTER : AttackType::SHOULD_NOT_ATTACK;
}

void ConeFOVWeapon::OnAttackFrame() {
    Weapon::OnAttackFrame();
    KillAllInRange();
    DestroyBreakableObjects();
}

void ConeFOVWeapon::KillAllInRange() {
    constexpr size_t kHitSound = 1;
    const Ref<LevelManager> level = GameManager::Instance->GetCurrentLevelManager();
    if (!level) return;
    bool hasHit = false;
    // A copy, because a hit may end the level or bring new characters into it.
    for (const Ref<Character>& target : std::vector(level->characters)) {
        // Tested again before each hit, since a hit can change the answer: once CaptureWeapon has
        // caught one victim, its CanKill refuses the rest.
        if (!CanKill(target)) continue;
        Execute(target);
        hasHit = true;
    }
    // One sound per swing, however many were hit.
    if (hasHit) SoundManager::GetInstance()->PlayFxSound(character->attackSound.at(kHitSound), character->audioSource);
}

bool ConeFOVWeapon::CanKill(const Ref<Character>& target) const {
    return IsFairGame(target) && IsInRange(target->GetPosition(), target->GetSize());
}

bool ConeFOVWeapon::IsFairGame(const Ref<Character>& target) const {
    // The cone takes no notice of height, and would reach through the floor.
    constexpr float kOtherFloorHeight = 5;
    if (!target || target == character || !target->CanDie()) return false;
    // Exactly 5 units apart already counts as another floor: from y = 0, a target at 4.9 can be
    // hit and one at 5 cannot.
    return std::abs(target->GetPosition().y - character->GetPosition().y) < kOtherFloorHeight &&
           !LevelManager::Instance->rulesController->IsAlly(target, character);
}

void ConeFOVWeapon::Execute(const Ref<Character>& victim) { character->Kill(victim); }

void ConeFOVWeapon::DestroyBreakableObjects() {
    for (const Ref<SceneObject>& prop : fieldOfView.breakableObjectsInView) {
        // The prop may have gone between the look and this frame.
        if (!prop) continue;
        EventBroker::GetInstance()->EmitDestroyBreakableEvent();
        OnObjectBroken();
        // A prop made of pieces comes apart by itself, with its own sound; any other goes in a puff.
        if (const Ref<BreakableObject> pieces = prop->FindInParents<BreakableObject>()) {
            pieces->Break(character->GetPosition());
            continue;
        }
        // The puff and the sound read the prop's position, so they come before Destroy.
        SimplePool::Spawn(PrefabStorage::Instance->GetFXObjectBreak(), prop->GetPosition(), kNoRotation);
        SoundManager::GetInstance()->PlayObjectBrokenSound(prop->GetPosition());
        prop->Destroy();
    }
}

void ConeFOVWeapon::SpawnSlashAtEye() const {
    const SceneObject& eye = character->perspectiveCamera->Object();
    SimplePool::Spawn(PrefabStorage::Instance->KillerSlash, eye.GetPosition() + eye.GetForward(),
                      LookRotation(-eye.GetForward()));
}

}  // namespace fennick
