#pragma once

#include "game/shell/flow/game_action.h"

namespace fennick {

/// Opens the choice of roles.
class ChooseRoleAction : public GameAction {
public:
    using GameAction::GameAction;

    void OnEnter() override;
};

/// Shows the role wheel for a moment, and goes on to the countdown.
class ShowRoleAction : public GameAction {
public:
    using GameAction::GameAction;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    /// Seconds in the state.
    float time = 0;
};

}  // namespace fennick
