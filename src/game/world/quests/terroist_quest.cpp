/*
 * Counts the player's kills and wins the level when they reach the world's EnemySpawnerCount. Init
 * activates the panel, resets the count and shows it; a counted kill then leads to ShowProgress or
 * CompleteQuest. Kills are heard only while the component is enabled.
 */
#include "game/world/quests/terroist_quest.h"

#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"
#include "game/world/world_api.h"

namespace fennick {

CONTENT_TYPE(TerroistQuest);

void TerroistQuest::Describe(Schema<TerroistQuest>& schema) {
    schema.Extends<SideQuest>();
    schema.Required("missionTxt", &TerroistQuest::missionTxt);
}

void TerroistQuest::OnEnable() { Character::OnKill.Add(this, &TerroistQuest::OnCharacterDie); }

void TerroistQuest::OnDisable() { Character::OnKill.RemoveOwnedBy(this); }

void TerroistQuest::Init() {
    SideQuest::Init();
    killedEnemyCount = 0;
    ShowProgress();
}

void TerroistQuest::OnCharacterDie(const Ref<Character>& killer, const Ref<Character>& /*victim*/) {
    // An event without a killer, or with another character as the killer, leaves the count alone.
    if (!killer || !killer->IsPlayer()) return;
    // With a total of 3, the first two kills show 1/3 and 2/3 and the third completes the quest.
    if (++killedEnemyCount >= LevelManager::Instance->worldAPI->EnemySpawnerCount) {
        CompleteQuest();
    } else {
        ShowProgress();
    }
}

void TerroistQuest::ShowProgress() {
    missionTxt->text = fmt::format("KILL ALL TERRORISTS IN THE OFFICE {0}/{1}", killedEnemyCount,
                                   LevelManager::Instance->worldAPI->EnemySpawnerCount);
}

void TerroistQuest::CompleteQuest() {
    constexpr float kReadingSeconds = 1.5f;
    SideQuest::CompleteQuest();
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
    ShowInTurn(missionTxt, "ALL TERRORISTS ELIMINATED", kReadingSeconds, kMoveOn);
    LevelManager::Instance->EndGame(LevelResult::Win);
}

}  // namespace fennick
