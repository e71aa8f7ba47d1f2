#pragma once

#include "game/weapons/boosters/skill_button.h"

namespace fennick {

/// Gives the enemies' places away, until the level ends.
class VisionButton : public SkillButton {
public:
    VisionButton() : SkillButton(Skills::Vision, "VisionSuggestion") {}

    bool IsVisionActive = false;

    /// Spends no second turn while the vision lasts.
    void Apply() override;
    void Activate();
    void HideEnemies();

private:
    void OnFirstFrame() override;
    void Boost() override { Activate(); }
};

}  // namespace fennick
