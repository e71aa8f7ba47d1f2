/*
 * Supplies what the missions share: opening the panel, clearing the saved quest on completion and
 * showing two lines in turn. NoQuest runs straight from Init to completion.
 */
#include "game/world/quests/side_quest.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/records/player_data_manager.h"

namespace fennick {

CONTENT_TYPE(NoQuest);

void SideQuest::Describe(Schema<SideQuest>& schema) { schema.Field("btnSkip", &SideQuest::btnSkip); }

void SideQuest::Init() { SetActive(true); }

void SideQuest::CompleteQuest() { PlayerDataManager::Instance->ClearLastQuest(); }

void SideQuest::ShowInTurn(const Ref<Text>& line, std::string first, float seconds, std::string then) {
    // An earlier pair still waiting would otherwise write its second line over the new text.
    lines.Stop();
    lines = Run(TwoLines(line, std::move(first), seconds, std::move(then)));
}

// The arguments are taken by value because the coroutine still needs them after ShowInTurn has
// returned.
Sequence SideQuest::TwoLines(Ref<Text> line, std::string first, float seconds, std::string then) {
    line->text = std::move(first);
    co_await Seconds(seconds);
    line->text = std::move(then);
}

void NoQuest::Init() {
    SideQuest::Init();
    if (btnSkip) btnSkip->SetActive(false);
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
    CompleteQuest();
}

}  // namespace fennick
