/*
 * Counts broken breakables and announces the quest as complete at plantCount, leaving the level
 * running. Init resets the count and the bar, and OnDestroyBreakable moves both on until the last
 * plant leads to CompleteQuest.
 */
#include "game/world/quests/destroy_plant_quest.h"

#include "base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/events/event_broker.h"

namespace fennick {

CONTENT_TYPE(DestroyPlantQuest);

void DestroyPlantQuest::Describe(Schema<DestroyPlantQuest>& schema) {
    schema.Extends<SideQuest>();
    schema.Required("missionCharacter", &DestroyPlantQuest::missionCharacter);
    schema.Required("progressImage", &DestroyPlantQuest::progressImage);
    schema.Field("plantCount", &DestroyPlantQuest::plantCount);
}

void DestroyPlantQuest::OnFirstFrame() {
    EventBroker::GetInstance()->OnDestroyBreakable.Add(this, &DestroyPlantQuest::OnDestroyBreakable);
}

void DestroyPlantQuest::Init() {
    SideQuest::Init();
    current = 0;
    progressImage->fillAmount = 0;
    missionCharacter->text = "BREAK ALL PLANTS IN THE OFFICE";
}

void DestroyPlantQuest::OnDestroyBreakable() {
    Log::Info("Destroy plant");
    // Breaks after the goal are ignored, so completion is announced once. The check also keeps a
    // plantCount of 0 from reaching the division.
    if (current >= plantCount) return;
    ++current;
    // With 7 plants, the third fills the bar to 3/7, about 0.43; without the casts, integer
    // division would hold it at 0 until the last.
    progressImage->fillAmount = static_cast<float>(current) / static_cast<float>(plantCount);
    if (current == plantCount) CompleteQuest();
}

// The stored quest stays as it is, for the level has not ended.
void DestroyPlantQuest::CompleteQuest() {
    constexpr float kReadingSeconds = 1.5f;
    ShowInTurn(missionCharacter, "ALL PLANT DESTROYED", kReadingSeconds, kMoveOn);
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
}

}  // namespace fennick
