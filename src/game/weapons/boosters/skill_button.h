#pragma once

#include "engine/scene/component.h"
#include "game/weapons/boosters/first_use_flag.h"
#include "game/weapons/boosters/skill_manager.h"

namespace fennick {

class Text;

/// Base of the HUD's buttons that spend a turn on a booster, and show how many are left.
class SkillButton : public Component {
public:
    static void Describe(Schema<SkillButton>& schema);

    /// Does nothing without a turn.
    virtual void Apply();
    void UpdateSkillTurn();

protected:
    SkillButton(Skills skill, const char* firstUseKey) : firstUse{firstUseKey}, skill(skill) {}

    void OnFirstFrame() override;
    virtual void Boost() = 0;

    FirstUseFlag firstUse;

private:
    void OnEnable() override { UpdateSkillTurn(); }

    const Skills skill;
    /// Shown in place of the count when no turn is left.
    Ref<SceneObject> videoIcon;
    Ref<SceneObject> turnSection;
    Ref<Text> turnTxt;
};

}  // namespace fennick
