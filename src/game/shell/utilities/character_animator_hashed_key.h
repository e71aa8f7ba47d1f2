#pragma once

#include "engine/animation/animator_key.h"
#include "game/shell/utilities/character_action.h"

namespace fennick::CharacterAnimatorHashedKey {

/// The key of the animator parameter that the action drives. It is hashed only once.
AnimatorKey ToAnimatorHashedKey(CharacterAction action);

}  // namespace fennick::CharacterAnimatorHashedKey
