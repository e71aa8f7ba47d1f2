#pragma once

#include "game/household/objects/interactable_object.h"

namespace fennick {

class Texture;

/// A game object of the house that the pet clicks to open the minigame panel, and that runs one game at a time.
class MinigameInteractable : public InteractableObject {
public:
    static void Describe(Schema<MinigameInteractable>& schema);

    void Interact() override;
    virtual void StartGame();
    virtual void EndGame(bool win);

    /// Shown on the panel's intro.
    Ref<Texture> icon;
    /// Shown while the game can be started.
    Ref<SceneObject> effect;
    Event<> OnWinGame;
    Event<> OnLoseGame;
    bool activated = false;

protected:
    void OnFirstFrame() override;
};

/// "m:ss" for a number of seconds, rounded to the whole second with halves to the even one.
std::string FormatMinigameTime(float seconds);

}  // namespace fennick
