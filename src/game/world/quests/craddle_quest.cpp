/*
 * Wins the level once as many babies have been put in cribs as the world has enemy spawners. Init
 * resets the count and listens for the crib event, which either refreshes the progress text or
 * completes the quest. Completion is announced at once, while the win itself waits for the
 * Celebrate sequence.
 */
#include "game/world/quests/craddle_quest.h"

#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"
#include "game/world/world_api.h"

namespace fennick {

CONTENT_TYPE(CraddleQuest);

void CraddleQuest::Describe(Schema<CraddleQuest>& schema) {
    schema.Extends<SideQuest>();
    schema.Required("missionTxt", &CraddleQuest::missionTxt);
}

void CraddleQuest::Init() {
    SideQuest::Init();
    catchedBabyCount = 0;
    ShowProgress();
    EventBroker::GetInstance()->OnPutBabyToCrib.Add(this, &CraddleQuest::OnPutBabyToCrib);
}

void CraddleQuest::OnPutBabyToCrib() {
    // Only the baby that brings the count exactly to the total completes the quest: with 3
    // spawners, the third.
    if (++catchedBabyCount == LevelManager::Instance->worldAPI->EnemySpawnerCount) {
        CompleteQuest();
    } else {
        ShowProgress();
    }
}

void CraddleQuest::ShowProgress() {
    missionTxt->text = fmt::format("PUT ALL BABIES TO CRIB {0}/{1}", catchedBabyCount,
                                   LevelManager::Instance->worldAPI->EnemySpawnerCount);
}

void CraddleQuest::CompleteQuest() {
    SideQuest::CompleteQuest();
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
    Run(Celebrate());
}

Sequence CraddleQuest::Celebrate() {
    constexpr float kReadingSeconds = 0.5f;
    missionTxt->text = "MISSION ACCOMPLISHED";
    // The sequence pauses here without blocking the frame, so the message can be read before the
    // level ends.
    co_await Seconds(kReadingSeconds);
    LevelManager::Instance->EndGame(LevelResult::Win);
}

}  // namespace fennick
