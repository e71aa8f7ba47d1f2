/*
 * Passes a press on as an event that asks for more quest time; the event carries no amount, so the
 * listener decides how much.
 */
#include "game/weapons/boosters/quest_time_button.h"

#include "engine/scene/schema.h"
#include "game/shell/events/event_broker.h"

namespace fennick {

CONTENT_TYPE(QuestTimeButton);

void QuestTimeButton::Describe(Schema<QuestTimeButton>& schema) {
    schema.Operation("Apply", &QuestTimeButton::Apply);
    schema.Operation("AddTime", &QuestTimeButton::AddTime);
}

void QuestTimeButton::AddTime() { EventBroker::GetInstance()->EmitExtendQuestTime(); }

}  // namespace fennick
