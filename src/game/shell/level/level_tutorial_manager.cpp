/*
 * Fixes the player's role and shuts one bot in a random closet when play begins. The base class
 * sets the level up first, then two listeners are added: one locks the bot up on entering play,
 * the other removes both on the first exit.
 */
#include "game/shell/level/level_tutorial_manager.h"

#include "base/random.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/role.h"
#include "game/shell/events/event_broker.h"
#include "game/world/closets/closet_controller.h"
#include "game/world/world_api.h"

namespace fennick {

CONTENT_TYPE(LevelTutorialManager);

void LevelTutorialManager::Describe(Schema<LevelTutorialManager>& schema) {
    schema.Extends<LevelManager>();
    schema.Required("tutorialPlayerRole", &LevelTutorialManager::tutorialPlayerRole);
}

void LevelTutorialManager::OnFirstFrame() {
    LevelManager::OnFirstFrame();
    // Written after the base call, so nothing done during that call can overwrite the forced role.
    isForcePlayerRole = true;
    playerRole = tutorialPlayerRole;
    // This role starts with its first weapon model instead of the -1 that means none chosen.
    if (tutorialPlayerRole == Role::NextBot) playerWeaponIndex = 0;
    EventBroker& events = *EventBroker::GetInstance();
    events.OnEnterIngameState.Add(this, &LevelTutorialManager::LockCharacterInCloset);
    events.OnExitIngameState.Add(this, &LevelTutorialManager::CleanupCallback);
}

void LevelTutorialManager::LockCharacterInCloset() {
    const std::vector<Ref<ClosetController>>& closets = worldAPI->AllClosetsInMap;
    // Entry 0 is the player and entry 1 the first bot, so the cast must be spawned by now and hold
    // at least two.
    if (closets.empty() || characters.size() < 2) return;
    closets[Random::Index(closets.size())]->SetContainManual(characters[1]);
}

// Only the first play locks anyone up; a revive does not.
void LevelTutorialManager::CleanupCallback() {
    EventBroker& events = *EventBroker::GetInstance();
    events.OnEnterIngameState.Remove(this, &LevelTutorialManager::LockCharacterInCloset);
    events.OnExitIngameState.Remove(this, &LevelTutorialManager::CleanupCallback);
}

void LevelTutorialManager::SwapPosition(SceneObject& a, SceneObject& b) {
    const Vec3 position = a.GetPosition();
    a.SetPosition(b.GetPosition());
    b.SetPosition(position);
}

}  // namespace fennick
