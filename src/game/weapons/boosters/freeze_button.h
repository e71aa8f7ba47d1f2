#pragma once

#include "game/weapons/boosters/skill_button.h"

namespace fennick {

/// Freezes the player's enemies for a while.
class FreezeButton : public SkillButton {
public:
    FreezeButton() : SkillButton(Skills::Freeze, "BuffFreezeSuggestion") {}

    static void OnApplyBooster(float duration);
    static void FreezeAllEnemies();
    static void UnFreezeAllEnemies();

private:
    void Boost() override;
};

}  // namespace fennick
