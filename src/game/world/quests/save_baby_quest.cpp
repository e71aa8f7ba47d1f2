/*
 * Completes on the key event and, separately, spawns the baby when play ends in a win. Completion
 * clears the saved quest, changes the mission text and sends the completion event; it does not end
 * the level itself, so the two stages can lie far apart.
 */
#include "game/world/quests/save_baby_quest.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/pools/simple_pool.h"

namespace fennick {

CONTENT_TYPE(SaveBabyQuest);

void SaveBabyQuest::Describe(Schema<SaveBabyQuest>& schema) {
    schema.Extends<SideQuest>();
    schema.Required("missionTxt", &SaveBabyQuest::missionTxt);
    schema.Required("baby", &SaveBabyQuest::baby);
}

void SaveBabyQuest::OnFirstFrame() {
    EventBroker::GetInstance()->OnExitIngameState.Add(this, &SaveBabyQuest::OnEndgame);
}

void SaveBabyQuest::Init() {
    SideQuest::Init();
    missionTxt->text = "SAVE THE KIDNAPPED BABY";
    EventBroker::GetInstance()->OnKeyCollected.Add(this, &SaveBabyQuest::OnCollectKey);
}

void SaveBabyQuest::OnCollectKey() { CompleteQuest(); }

void SaveBabyQuest::CompleteQuest() {
    constexpr float kReadingSeconds = 1.5f;
    SideQuest::CompleteQuest();
    ShowInTurn(missionTxt, "BABY IS SAVED", kReadingSeconds, kMoveOn);
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
}

void SaveBabyQuest::OnEndgame() {
    constexpr float kBeside = 3;
    const Ref<LevelManager> level = LevelManager::Instance;
    // An exit without a win keeps the subscription, so a later winning exit can still bring the
    // baby.
    if (level->Result != LevelResult::Win) return;
    const Vec3 at = level->player->GetPosition() + kRight * kBeside;
    const Ref<SceneObject> saved = SimplePool::Spawn(baby, at, Euler({0, -90, 0}));
    saved->SetParent(level->Object());
    if (const Ref<Animator> animator = saved->FindInChildren<Animator>()) animator->SetTrigger("Happy");
    // Removed after the first win, so that a further exit event does not spawn a second baby.
    EventBroker::GetInstance()->OnExitIngameState.Remove(this, &SaveBabyQuest::OnEndgame);
}

}  // namespace fennick
