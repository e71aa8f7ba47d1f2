/*
 * Runs a booster's press and keeps its turn display current. `Apply` reads the stored turns, lets
 * the derived class act through `Boost`, stores one turn fewer and refreshes the display. The same
 * refresh runs when the button is enabled and on the equip event.
 */
#include "game/weapons/boosters/skill_button.h"

#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/shell/events/event_broker.h"

namespace fennick {

CONTENT_TYPE(SkillButton);

void SkillButton::Describe(Schema<SkillButton>& schema) {
    schema.Required("videoIcon", &SkillButton::videoIcon);
    schema.Required("turnSection", &SkillButton::turnSection);
    schema.Required("turnTxt", &SkillButton::turnTxt);
    schema.Operation("Apply", &SkillButton::Apply);
}

void SkillButton::OnFirstFrame() {
    firstUse.Load();
    EventBroker::GetInstance()->OnEquipBooster.Add(this, &SkillButton::UpdateSkillTurn);
}

void SkillButton::Apply() {
    const int turns = SkillManager::GetSkillTurn(skill);
    if (turns <= 0) return;
    // `Boost` may switch this button off; the turn is still taken and the display refreshed
    // afterwards.
    Boost();
    SkillManager::SetSkillTurn(skill, turns - 1);
    UpdateSkillTurn();
}

void SkillButton::UpdateSkillTurn() {
    const int turns = SkillManager::GetSkillTurn(skill);
    videoIcon->SetActive(turns <= 0);
    turnSection->SetActive(turns > 0);
    if (turns > 0) turnTxt->text = std::to_string(turns);
}

}  // namespace fennick
