#pragma once

#include "engine/scene/component.h"
#include "game/shell/utilities/character_action.h"

namespace fennick {

class Character;
enum class Role;

/// What the teaser and the ambusher share: a pooled body that lives in a hole and is moved by hand.
namespace SetPieceBody {

/// A spare character from the pool, alive and with nothing collected.
Ref<Character> Take();
/// Any of all the roles.
Role DrawRole();
/// A random one of the role's weapon models. A role that has none, or data with no model, leaves the hands empty.
void GiveWeaponModel(Character& body, Role role);
/// Still, safe and kinematic in the hole, facing `yaw`.
void PutInHole(Character& body, const Ref<SceneObject>& hidingSpot, float yaw);
void Release(const Ref<Character>& body);

void SetTrigger(const Character& body, CharacterAction action);
void SetBool(const Character& body, CharacterAction action, bool value);
void SetInt(const Character& body, CharacterAction action, int value);

}  // namespace SetPieceBody
}  // namespace fennick
