/*
 * Declares the settings panel, whose icons follow the saved data and not fields of its own.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Button;
class Image;
class Texture;

/// The house's switches for music, effects and vibration.
class UiSetting : public Component {
public:
    static void Describe(Schema<UiSetting>& schema);

    void Toggle(bool isOn);
    // Redraws all three icons and updates the sound controller. Call it after a setting is changed
    // from elsewhere while the panel is open.
    void Refresh();

private:
    void OnFirstFrame() override;
    void OnClickMusic();
    void OnClickSfx();
    void OnClickVibration();

    Ref<Button> btnMusicSetting;
    Ref<Button> btnSfxSetting;
    Ref<Button> btnVibrationSetting;
    Ref<Image> imgMusicSetting;
    Ref<Image> imgSfxSetting;
    Ref<Image> imgVibrationSetting;
    /// On, then off.
    std::vector<Ref<Texture>> onOffSprites;
};

}  // namespace fennick
