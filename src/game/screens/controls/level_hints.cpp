/*
 * Hints that show or hide by polling the game state, by a trigger or by broker events; on
 * OnSideQuestCompleted, StartTuts hides its child and MoveTuts shows its own, so the one hint
 * takes over from the other.
 */
#include "game/screens/controls/level_hints.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"

namespace fennick {

CONTENT_TYPE(IngameOnly);
CONTENT_TYPE(JumpTuts);
CONTENT_TYPE(StartTuts);
CONTENT_TYPE(MoveTuts);

void IngameOnly::OnFrame() {
    const bool playing = GameManager::Instance && GameManager::Instance->GetCurrentGameState() == GameState::IN_GAME;
    // isEnable starts true, so a first frame outside play hides the children, while a first frame
    // in play changes nothing.
    if (std::exchange(isEnable, playing) == playing) return;
    for (const Ref<SceneObject>& child : Object().GetChildren()) child->SetActive(playing);
}

void JumpTuts::OnTriggerBegin(Collider& other) {
    const Ref<Character> player = LevelManager::Instance ? LevelManager::Instance->player : nullptr;
    // Other characters that walk in do not use the hint up; only the player's entry gets as far as
    // setting isShowTuts.
    if (isShowTuts || !player || &other.Object() != &player->Object()) return;
    EventBroker::GetInstance()->EmitShowTutJump();
    isShowTuts = true;
}

void StartTuts::OnFirstFrame() {
    EventBroker::GetInstance()->OnLevelStart.Add(this, &StartTuts::ActiveTuts);
    EventBroker::GetInstance()->OnSideQuestCompleted.Add(this, &StartTuts::HideTuts);
}

void MoveTuts::OnFirstFrame() {
    EventBroker::GetInstance()->OnSideQuestCompleted.Add(this, &MoveTuts::ActiveTuts);
    EventBroker::GetInstance()->OnExitIngameState.Add(this, &MoveTuts::HideTuts);
}

void MoveTuts::HideTuts() {
    // Leaving play without a win keeps the hint on.
    if (LevelManager::Instance && LevelManager::Instance->Result == LevelResult::Win) {
        Object().GetChild(0).SetActive(false);
    }
}

}  // namespace fennick
