/*
 * Lends pooled characters to the set pieces and wraps the animator calls that move them. A body is
 * taken, given a weapon model, put in the hole and at the end released. Taking, arming and drawing
 * on the pool need a live GameManager, which Take and GiveWeaponModel don't check.
 */
#include "game/world/set_pieces/set_piece_body.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/role.h"
#include "game/data/roles/role_data.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/characters_container.h"
#include "game/shell/utilities/character_animator_hashed_key.h"

namespace fennick::SetPieceBody {

Ref<Character> Take() {
    const Ref<Character> body = GameManager::Instance->characterPool->GetCharacter(false);
    body->Object().SetActive(true);
    body->Renew(true);
    return body;
}

Role DrawRole() {
    const std::vector<Role> roles = EnumValues<Role>();
    // Drawn from the list of values, so the enum's numbers need not be consecutive. Each entry is
    // a candidate, even one without role data.
    return roles[Random::Index(roles.size())];
}

void GiveWeaponModel(Character& body, Role role) {
    const std::vector<Ref<RoleData>>& data = GameManager::Instance->roleDatas;
    const size_t index = static_cast<size_t>(role);
    // The role's number is its place in roleDatas, so a role past the end, an empty slot or one
    // without weapon users changes nothing.
    if (index >= data.size() || !data[index] || data[index]->weaponUsers.empty()) return;
    body.skinChanger->ChangeWeapon(role);
}

void PutInHole(Character& body, const Ref<SceneObject>& hidingSpot, float yaw) {
    // Opens a change that Release closes with EndReTransform before the pool gets the body back.
    body.BeginReTransform();
    // Tweens carry the body in and out of the hole; physics must not pull it down meanwhile.
    body.rBody->SetKinematic(true);
    body.Object().SetParent(hidingSpot);
    body.Object().SetEuler({0, yaw, 0});
    body.SetPosition(hidingSpot->GetPosition());
    // Holds until a state allows death again: the ambusher's after its landing, the teaser's as it
    // leaps out.
    body.SetCanDie(false);
}

void Release(const Ref<Character>& body) {
    if (!body || !GameManager::Instance) return;
    body->EndReTransform();
    GameManager::Instance->characterPool->ReturnCharacter(body);
}

void SetTrigger(const Character& body, CharacterAction action) {
    // A body without an animator is passed over silently, here and in the two setters below.
    if (const Ref<Animator> animator = body.GetCharacterAnimator()) {
        animator->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(action));
    }
}

void SetBool(const Character& body, CharacterAction action, bool value) {
    if (const Ref<Animator> animator = body.GetCharacterAnimator()) {
        animator->SetBool(CharacterAnimatorHashedKey::ToAnimatorHashedKey(action), value);
    }
}

void SetInt(const Character& body, CharacterAction action, int value) {
    if (const Ref<Animator> animator = body.GetCharacterAnimator()) {
        animator->SetInt(CharacterAnimatorHashedKey::ToAnimatorHashedKey(action), value);
    }
}

}  // namespace fennick::SetPieceBody
