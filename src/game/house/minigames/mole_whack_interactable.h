#pragma once

#include <vector>

#include "engine/scene/layers.h"
#include "game/house/minigames/minigame_interactable.h"

namespace fennick {

class MoleWhackHammer;
class MoleWhackUnit;
class SoundPlayer;
class Text;

/// Whack-a-mole: moles pop out of their holes for a while, and each one tapped on screen is a cookie.
class MoleWhackInteractable : public MinigameInteractable {
public:
    static constexpr char kHighscoreKey[] = "MoleWhackHighscore";

    static void Describe(Schema<MoleWhackInteractable>& schema);

    void StartGame() override;
    void EndGame(bool win) override;
    void PopMole();
    void WhackMole();
    static int GetHighScore();

    std::vector<Ref<MoleWhackUnit>> moles;
    Ref<MoleWhackHammer> hammer;
    Ref<SoundPlayer> soundPlayer;
    LayerMask moleLayer;
    Ref<SceneObject> cameraPosition;
    Ref<SceneObject> petPosition;
    Ref<Text> scoreDisplay;
    Ref<Text> timeDisplay;
    Ref<SceneObject> highscoreObj;
    /// Seconds.
    float moleUpDuration = 1.5f;
    /// The least and the most seconds between two pops.
    Vec2 moleInterval{0.5f, 1.2f};
    float molePopOutTime = 0;
    float timeLimit = 30;
    /// -1 after a game.
    float remainTime = 0;
    int currentScore = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void WhackAt(Vec2 pixel);
};

}  // namespace fennick
