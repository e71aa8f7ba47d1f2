#pragma once

#include <vector>

#include "game/shell/state/fsm_action.h"

namespace fennick {

class CameraController;
class Character;
class GameManager;
class LevelManager;
class UiController;

/// Base of the actions that are built into the game's states. They run only while a level is registered.
class GameAction : public FSMAction {
public:
    GameAction(GameManager& gameManager, const Ref<FSMState>& owner) : FSMAction(owner), gameManager(gameManager) {}

protected:
    LevelManager& Level() const;
    Character& Player() const;
    UiController& Screens() const;
    CameraController& Rig() const;

    /// A copy, because what a character does may change the level's list.
    std::vector<Ref<Character>> GetLiveCharacters() const;
    void UpdateCollectibles() const;

    GameManager& gameManager;
};

}  // namespace fennick
