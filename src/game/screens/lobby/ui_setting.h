#pragma once

#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;
class Text;

/// The chase levels' switches for music, sound and vibration.
class UISetting : public UICanvas {
public:
    static void Describe(Schema<UISetting>& schema);

    void Open();
    void Close();

    void RestoreSettings();
    void SetMusic(bool isOn);
    void SetSound(bool isOn);
    void SetVibate(bool isOn);
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibrate();
    /// Opens the game's page in the store.
    void Rate();

private:
    void OnCreate() override;

    Ref<Button> btnMusic, btnSound, btnVibrate, btnRateUs;
    /// Shown while that switch is on.
    Ref<SceneObject> bgMusic, bgSound, bgVibrate;
    Ref<Text> txtMusic, txtSound, txtVibrate;
};

}  // namespace fennick
