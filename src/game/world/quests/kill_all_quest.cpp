/*
 * Holds back a quest's completion while other characters live. StartClock marks the start,
 * MustClearTheMap may enter the waiting mode, and a death or finished capture then checks whether
 * CompleteQuest can run.
 */
#include "game/world/quests/kill_all_quest.h"

#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"

namespace fennick {

void KillAllQuest::StartClock() {
    isKillAllMode = false;
    startTime = Time::GetNow();
}

bool KillAllQuest::MustClearTheMap() {
    constexpr auto kHeadStart = std::chrono::seconds(30);
    // With one other alive, 29 seconds in gives true and 30 gives false, since the bound is
    // exclusive.
    isKillAllMode = IsAnyOtherAlive() && Time::GetNow() - startTime < kHeadStart;
    return isKillAllMode;
}

bool KillAllQuest::IsAnyOtherAlive() {
    return std::ranges::any_of(LevelManager::Instance->characters, [](const Ref<Character>& character) {
        return character && !character->IsPlayer() && character->isAlive;
    });
}

void KillAllQuest::OnEnable() {
    Character::OnDie.Add(this, &KillAllQuest::Character_OnDie);
    EventBroker::GetInstance()->OnFinishCapture.Add(this, &KillAllQuest::Character_OnDie);
}

void KillAllQuest::OnDisable() {
    Character::OnDie.RemoveOwnedBy(this);
    if (EventBroker::HaveInstance()) EventBroker::GetInstance()->OnFinishCapture.RemoveOwnedBy(this);
}

void KillAllQuest::Character_OnDie() {
    if (!isKillAllMode || IsAnyOtherAlive()) return;
    // Leaving the mode before completing keeps a further death from completing the quest twice.
    isKillAllMode = false;
    CompleteQuest();
}

}  // namespace fennick
