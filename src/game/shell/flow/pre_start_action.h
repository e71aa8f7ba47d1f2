#pragma once

#include "game/shell/flow/game_action.h"

namespace fennick {

/// Starts the level, and counts down to play while the camera moves in. Nobody can be caught yet.
class PreStartAction : public GameAction {
public:
    using GameAction::GameAction;

    void OnEnter() override;
    void OnUpdate() override;

protected:
    virtual void SetupCharacters(const std::vector<Ref<Character>>& characters);

private:
    float timeCountDownLeft = 0;
};

/// Brings the player back. Its countdown is never wound up, so play resumes at the first tick.
class ReviveAction : public PreStartAction {
public:
    using PreStartAction::PreStartAction;

    void OnEnter() override;
    void OnExit() override;
};

}  // namespace fennick
