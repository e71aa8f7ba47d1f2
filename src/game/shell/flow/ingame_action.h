#pragma once

#include "game/shell/flow/game_action.h"

namespace fennick {

/// Play itself: it shows the HUD, makes everyone catchable, ticks them, and sees to pausing.
class IngameAction : public GameAction {
public:
    using GameAction::GameAction;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void PauseGame();
    void ResumeGame();
};

}  // namespace fennick
