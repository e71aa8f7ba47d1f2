/*
 * Runs a quest to break one safe. Init sets the goal and listens for a breakable; the first one
 * destroyed sets off a splash and either wins the level or, when MustClearTheMap says so, only
 * changes the goal.
 */
#include "game/world/quests/destroy_toilet_quest.h"

#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/sound/vibration_uti.h"

namespace fennick {

CONTENT_TYPE(DestroyToiletQuest);

void DestroyToiletQuest::Describe(Schema<DestroyToiletQuest>& schema) {
    schema.Extends<SideQuest>();
    schema.Required("missionCharacter", &DestroyToiletQuest::missionCharacter);
}

void DestroyToiletQuest::Init() {
    SideQuest::Init();
    missionCharacter->text = "BREAK THE SAFE";
    StartClock();
    EventBroker::GetInstance()->OnDestroyBreakable.Add(this, &DestroyToiletQuest::OnDestroyBreakable);
}

void DestroyToiletQuest::OnDestroyBreakable() {
    constexpr int kVibrationMilliseconds = 125;
    constexpr float kAhead = 2, kAbove = 2.5f;
    constexpr float kShortRead = 1, kLongRead = 1.5f;
    VibrateIfAllowed(kVibrationMilliseconds);
    const Ref<Character> player = LevelManager::Instance->player;
    if (const Ref<SceneObject> splash = PrefabStorage::Instance->fxCoinSplash) {
        // Placed from the player's pose, as the event carries no position of its own: 2 units
        // ahead and 2.5 up.
        const Vec3 at = player->GetPosition() + player->Object().GetForward() * kAhead + kUp * kAbove;
        SimplePool::Spawn(splash, at, kNoRotation);
    }
    // Only the first break counts: with the listener gone, further ones cannot complete the quest
    // or repeat the message. Init adds it again.
    EventBroker::GetInstance()->OnDestroyBreakable.Remove(this, &DestroyToiletQuest::OnDestroyBreakable);
    if (MustClearTheMap()) {
        ShowInTurn(missionCharacter, "COIN SAFE IS LOOTED", kShortRead, kClearTheMap);
    } else {
        CompleteQuest();
        ShowInTurn(missionCharacter, "COIN SAFE IS LOOTED", kLongRead, kMoveOn);
    }
}

void DestroyToiletQuest::CompleteQuest() {
    SideQuest::CompleteQuest();
    LevelManager::Instance->EndGame(LevelResult::Win);
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
}

}  // namespace fennick
