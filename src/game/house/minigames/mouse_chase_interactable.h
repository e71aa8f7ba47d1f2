#pragma once

#include <vector>

#include "game/house/minigames/minigame_interactable.h"

namespace fennick {

class MouseUnitInteractable;
class MoveZone;
class Text;

/// The mouse chase: the toy mice of this game box run off, and the pet has to throw every one back in time.
class MouseChaseInteractable : public MinigameInteractable {
public:
    static constexpr char kHighscoreKey[] = "mouseChaseHighscore";
    static constexpr int kWinCookies = 20;

    static void Describe(Schema<MouseChaseInteractable>& schema);

    void StartGame() override;
    void EndGame(bool win) override;
    void OnRatCaught();
    /// The seconds left in the best won game.
    static float GetHighscore();

    std::vector<Ref<MouseUnitInteractable>> mouse;
    Ref<Text> timeDisplay;
    Ref<SceneObject> highscoreText;
    int caughtAmount = 0;
    float timeLimit = 60;
    /// -1 after a game.
    float remainTime = -1;
    Ref<MoveZone> moveZone;
    /// The least and the most seconds between two runs of a mouse.
    Vec2 moveInterval{1, 3};

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace fennick
