/*
 * Shows the locked warning when the level's player enters the trigger, but only while the game
 * state is IN_GAME, so entering it in another state stays silent.
 */
#include "game/world/doors/locked_door.h"

#include "engine/scene/schema.h"
#include "game/screens/hub/ui_controller.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/flow/game_state.h"
#include "game/world/player_checks.h"

namespace fennick {

CONTENT_TYPE(LockedDoor);

void LockedDoor::OnTriggerBegin(Collider& other) {
    if (IsLevelPlayer(other) && GameManager::Instance->GetCurrentGameState() == GameState::IN_GAME) {
        GameManager::Instance->uiController->PlayWarningAdlib("This door is locked!");
    }
}

}  // namespace fennick
