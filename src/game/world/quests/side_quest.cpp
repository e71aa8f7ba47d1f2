#include "game/world/quests/side_quest.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/records/player_data_manager.h"

namespace fennick {

CONTENT_TYPE(NoQuest);

void SideQuest::Describe(Schema<SideQuest>& schema) { schema.Field("btnSkip", &SideQuest::btnSkip); }

void SideQuest::Init() { SetActive(true); }

void SideQuest::CompleteQuest() { PlayerDataManager::Instance->ClearLastQuest(); }

void NoQuest::Init() {
    SideQuest::Init();
    if (btnSkip) btnSkip->SetActive(false);
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
    CompleteQuest();
}

}  // namespace fennick
