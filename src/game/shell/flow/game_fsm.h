#pragma once

#include <memory>
#include <vector>

#include "game/shell/flow/game_state.h"
#include "game/shell/state/fsm.h"

namespace fennick {

class GameManager;

/// The course of a chase level: lobby, countdown, play, the end, and revival. Other code may add actions to its states.
class GameFSM : public FSM {
public:
    explicit GameFSM(GameManager& gameController);

    /// A value that is no state is stored, and changes nothing.
    void ChangeState(GameState state);

    GameState CurrentGameState = GameState::LOBBY;

    Ref<FSMState> lobbyGameState;
    Ref<FSMState> prepareStartGameState;
    Ref<FSMState> inGameState;
    Ref<FSMState> endGameState;
    Ref<FSMState> showRoleState;
    Ref<FSMState> reviveGameState;
    Ref<FSMState> chooseRoleState;

private:
    template <class Action>
    Ref<FSMState> AddStateWith(GameState id, GameManager& gameManager);

    std::map<GameState, Ref<FSMState>> states;
    std::vector<std::unique_ptr<FSMAction>> builtInActions;
};

}  // namespace fennick
