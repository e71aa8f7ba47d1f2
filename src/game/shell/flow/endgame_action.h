#pragma once

#include "engine/scene/sequence.h"
#include "game/shell/flow/game_action.h"

namespace fennick {

/// The end of a round: it takes the controls away, has the winners celebrate, and opens the result's screen.
/// After a loss the bots play on behind it.
class EndgameAction : public GameAction {
public:
    using GameAction::GameAction;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void Celebrate();
    void ProcessWinLose(int gold);
    Sequence DelayHideQuest();
    Sequence DelayOpenUiWin(int gold);
    Sequence DelayOpenUiLose();
};

}  // namespace fennick
