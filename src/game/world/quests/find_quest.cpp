/*
 * Runs the elevator card mission: the panel opens, the card is spawned on later levels, and the
 * key event decides what follows. A quick find can leave the quest waiting in kill-all mode, in
 * which case KillAllQuest calls CompleteQuest once the others are down. Otherwise OnCollectKey
 * completes it at once, and completion wins the level.
 */
#include "game/world/quests/find_quest.h"

#include "base/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/data_level.h"
#include "game/world/world_api.h"

namespace fennick {

CONTENT_TYPE(FindQuest);

void FindQuest::Describe(Schema<FindQuest>& schema) {
    schema.Extends<SideQuest>();
    schema.Required("missionTxt", &FindQuest::missionTxt);
    schema.Required("cardIcon", &FindQuest::cardIcon);
    schema.Field("card", &FindQuest::card);
}

void FindQuest::Init() {
    constexpr int kLastLevelWithPlacedCard = 4;
    SideQuest::Init();
    cardIcon->SetActive(false);
    const Ref<LevelManager> level = LevelManager::Instance;
    // At display level 4 nothing is spawned here; from 5 on the card goes to a random object spawn
    // point, provided the content sets a card.
    if (card && GameManager::Instance->dataLevel->displayLevel > kLastLevelWithPlacedCard) {
        Spawn(card, {.parent = level->Object(),
                     .position = level->worldAPI->GetRandomObjectSpawnPoint(),
                     .rotation = kNoRotation});
    }
    missionTxt->text = "FIND THE ELEVATOR CARD";
    StartClock();
    EventBroker::GetInstance()->OnKeyCollected.Add(this, &FindQuest::OnCollectKey);
}

void FindQuest::OnCollectKey() {
    constexpr float kReadingSeconds = 1.5f;
    cardIcon->SetActive(true);
    EventBroker::GetInstance()->EmitShowEnemy();
    Log::Info("Key Collected");
    // The call also sets the mode that Character_OnDie checks, which is the only later path to
    // CompleteQuest.
    if (MustClearTheMap()) {
        ShowInTurn(missionTxt, "ELEVATOR CARD COLLECTED", kReadingSeconds, kClearTheMap);
    } else {
        ShowInTurn(missionTxt, "ELEVATOR CARD COLLECTED", kReadingSeconds, kMoveOn);
        CompleteQuest();
    }
}

void FindQuest::CompleteQuest() {
    SideQuest::CompleteQuest();
    LevelManager::Instance->EndGame(LevelResult::Win);
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
}

}  // namespace fennick
