#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fennick {

class Button;
class Image;
class MinigameInteractable;
class Text;
class Texture;

/// The panel of the house's minigames: the intro that starts or cancels one, its clock, and the button that quits it.
class PetMinigameUI : public Component {
public:
    static void Describe(Schema<PetMinigameUI>& schema);

    /// Ends a game of the panel that is still running, as a loss, before it serves the new one.
    void ShowIntro(const Ref<Texture>& icon, const Ref<MinigameInteractable>& target);
    void ShowTime(bool show);
    void SetTime(const std::string& text);
    void ShowEndButton(bool show);

    Ref<SceneObject> intro;
    Ref<SceneObject> timeDisplay;
    Ref<Image> iconDisplay;
    Ref<Text> remainingTime;
    Ref<Button> playBtn;
    Ref<Button> cancelBtn;
    Ref<Button> endBtn;
    Ref<MinigameInteractable> minigame;

private:
    void OnFirstFrame() override;
    void Play();
    void Cancel();
    void End();
};

}  // namespace fennick
