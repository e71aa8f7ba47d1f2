#pragma once

#include "game/shell/flow/game_action.h"

namespace fennick {

class SceneObject;

/// Flies the camera to a view of the level, and opens the lobby there.
class LobbyAction : public GameAction {
public:
    using GameAction::GameAction;

    void OnEnter() override;
    void OnExit() override;

private:
    Ref<SceneObject> DrawCameraPose();
    // The rewards that wait for the player in the lobby.
    void OfferKeyChests();
    void OfferDailyReward();

    /// The poses that have not been used yet.
    std::vector<int> lobbyCamIndex;
};

}  // namespace fennick
