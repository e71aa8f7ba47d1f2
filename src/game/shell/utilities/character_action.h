#pragma once

#include "base/enum.h"

namespace fennick {

/// Each is named after the animator parameter that it drives.
NAMED_ENUM(CharacterAction, Attack, Tremble, Victory, Run, Idle, Die, Action, Skill, Taunt, TauntOption, Jumping, Jump,
           IsTauntAfterAttack, RandomValue, Cry, Land, Lose);

}  // namespace fennick
