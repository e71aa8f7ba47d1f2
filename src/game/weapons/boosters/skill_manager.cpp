/*
 * Reads and writes booster turns in the preferences; the free turn is only a default for reading,
 * and is not stored here.
 */
#include "game/weapons/boosters/skill_manager.h"

#include "platform/preferences.h"

namespace fennick::SkillManager {

int GetSkillTurn(Skills skill) {
    constexpr int kFreeTurns = 1;
    return Preferences::GetInt(ToString(skill), kFreeTurns);
}

void SetSkillTurn(Skills skill, int value) { Preferences::SetInt(ToString(skill), value); }

}  // namespace fennick::SkillManager
