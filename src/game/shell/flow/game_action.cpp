/*
 * Gives the game's state actions short access to the level, player, screens and camera, and safe
 * walks over the level's lists. The accessors go through the game manager on each call, so they
 * follow a change of level.
 */
#include "game/shell/flow/game_action.h"

#include "game/characters/actor/character.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/world/collectibles/collectible.h"

namespace fennick {

// The pointer is not checked: the manager ticks the states only while it has a level, and other
// callers must hold to that too.
LevelManager& GameAction::Level() const { return *gameManager.GetCurrentLevelManager(); }

Character& GameAction::Player() const { return *Level().player; }

UiController& GameAction::Screens() const { return *gameManager.uiController; }

CameraController& GameAction::Rig() const { return *gameManager.mainCamera; }

std::vector<Ref<Character>> GameAction::GetLiveCharacters() const {
    std::vector<Ref<Character>> live = Level().characters;
    std::erase_if(live, [](const Ref<Character>& character) { return !character || !character->isAlive; });
    return live;
}

void GameAction::UpdateCollectibles() const {
    // The copy keeps the loop valid if an update adds or removes collectibles; the checks skip
    // those that went meanwhile.
    for (const Ref<Collectible>& collectible : std::vector(Level().collectibles)) {
        if (collectible && collectible->IsAlive()) collectible->OnUpdate();
    }
}

}  // namespace fennick
