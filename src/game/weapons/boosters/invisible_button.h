#pragma once

#include "game/weapons/boosters/skill_button.h"

namespace fennick {

class AudioClip;

/// Lets nobody see or hear the player, until its collector is next reset.
class InvisibleButton : public SkillButton {
public:
    static void Describe(Schema<InvisibleButton>& schema);

    InvisibleButton() : SkillButton(Skills::Invisible, "InvisibleSuggestion") {}

    void Activate();

private:
    void Boost() override { Activate(); }

    Ref<AudioClip> sound;
};

}  // namespace fennick
