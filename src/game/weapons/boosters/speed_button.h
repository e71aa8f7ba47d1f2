#pragma once

#include "game/weapons/boosters/skill_button.h"

namespace fennick {

/// Makes the player faster for a while.
class SpeedButton : public SkillButton {
public:
    static void Describe(Schema<SpeedButton>& schema);

    SpeedButton() : SkillButton(Skills::Speed, "BuffSpeedSuggestion") {}

    void BuffSpeed();

private:
    void Boost() override { BuffSpeed(); }

    bool resetShowAd = false;
    /// Units a second.
    float BUFF_SPEED = 10;
};

}  // namespace fennick
