/*
 * Runs a quest that is done when a key is picked up and then points the player to the door. Init
 * listens for the key and for a revive, and the key event leads straight to CompleteQuest.
 * Completion is announced through the event broker but does not end the level.
 */
#include "game/world/quests/baby_find_quest.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"

namespace fennick {

CONTENT_TYPE(BabyFindQuest);

void BabyFindQuest::Describe(Schema<BabyFindQuest>& schema) {
    schema.Extends<SideQuest>();
    schema.Required("missionTxt", &BabyFindQuest::missionTxt);
    schema.Required("cardIcon", &BabyFindQuest::cardIcon);
}

void BabyFindQuest::Init() {
    SideQuest::Init();
    cardIcon->SetActive(false);
    missionTxt->text = "FIND THE KEY";
    EventBroker::GetInstance()->OnKeyCollected.Add(this, &BabyFindQuest::OnCollectKey);
    EventBroker::GetInstance()->OnReviveLevel.Add(this, &BabyFindQuest::Instance_OnRevive);
}

void BabyFindQuest::OnCollectKey() { CompleteQuest(); }

void BabyFindQuest::CompleteQuest() {
    constexpr float kReadingSeconds = 1.5f;
    SideQuest::CompleteQuest();
    // KEY COLLECTED stands for 1.5 seconds before OPEN THE DOOR takes its place.
    ShowInTurn(missionTxt, "KEY COLLECTED", kReadingSeconds, "OPEN THE DOOR");
    cardIcon->SetActive(true);
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
}

// A captor may have carried the player off under itself.
void BabyFindQuest::Instance_OnRevive() {
    const Ref<Character> player = LevelManager::Instance->player;
    player->GetCharacterAnimator()->SetTrigger("Revive");
    // A player left under another parent would keep following that parent's motion.
    player->Object().SetParent(GameManager::Instance->Object().GetParent());
}

}  // namespace fennick
