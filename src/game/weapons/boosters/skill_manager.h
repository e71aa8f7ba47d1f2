#pragma once

#include "base/enum.h"

namespace fennick {

/// The boosters that cost a turn. Their names are the keys under which the turns are stored.
NAMED_ENUM(Skills, Invisible, Vision, Freeze, Speed);

/// How many times the player may still use each booster. Each starts with one free turn.
namespace SkillManager {

int GetSkillTurn(Skills skill);
void SetSkillTurn(Skills skill, int value);

}  // namespace SkillManager

}  // namespace fennick
