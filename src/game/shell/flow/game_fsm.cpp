/*
 * Builds the state machine of a level by pairing each game state with one built-in action, and
 * finds states by their enum value. The machine owns those actions, while its states only refer to
 * them.
 */
#include "game/shell/flow/game_fsm.h"

#include "game/shell/flow/endgame_action.h"
#include "game/shell/flow/ingame_action.h"
#include "game/shell/flow/lobby_action.h"
#include "game/shell/flow/pre_start_action.h"
#include "game/shell/flow/role_actions.h"

namespace fennick {

template <class Action>
Ref<FSMState> GameFSM::AddStateWith(GameState id, GameManager& gameManager) {
    const Ref<FSMState> state = AddState(static_cast<int>(id));
    // The state gets a reference to the action on the heap, so it stays valid when the vector
    // grows and moves its pointers.
    state->AddAction(*builtInActions.emplace_back(std::make_unique<Action>(gameManager, state)));
    states[id] = state;
    return state;
}

GameFSM::GameFSM(GameManager& gameController) : FSM("Game FSM") {
    lobbyGameState = AddStateWith<LobbyAction>(GameState::LOBBY, gameController);
    chooseRoleState = AddStateWith<ChooseRoleAction>(GameState::CHOOSE_ROLE, gameController);
    showRoleState = AddStateWith<ShowRoleAction>(GameState::SHOW_ROLE, gameController);
    prepareStartGameState = AddStateWith<PreStartAction>(GameState::PRE_START_GAME, gameController);
    inGameState = AddStateWith<IngameAction>(GameState::IN_GAME, gameController);
    endGameState = AddStateWith<EndgameAction>(GameState::END_GAME, gameController);
    reviveGameState = AddStateWith<ReviveAction>(GameState::REVIVE, gameController);
}

void GameFSM::ChangeState(GameState state) {
    // Stored before the switch, so that actions entered by it already read the new state.
    CurrentGameState = state;
    if (const auto found = states.find(state); found != states.end()) ChangeToState(found->second);
}

}  // namespace fennick
