#pragma once

#include "game/weapons/boosters/skill_button.h"

namespace fennick {

/// Lets nobody see or hear the player, until its collector is next reset.
class InvisibleButton : public SkillButton {
public:
    InvisibleButton() : SkillButton(Skills::Invisible, "InvisibleSuggestion") {}

    void Activate();

private:
    void Boost() override { Activate(); }
};

}  // namespace fennick
