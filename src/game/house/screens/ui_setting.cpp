/*
 * Shows and flips the switches for music, effects and vibration. The panel holds no state of its
 * own: a click writes the opposite value to the saved data, and Refresh then reads all three back,
 * redraws the icons and has the sound controller take up the change.
 */
#include "game/house/screens/ui_setting.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/sound/sound_controller.h"

namespace fennick {

CONTENT_TYPE(UiSetting);

void UiSetting::Describe(Schema<UiSetting>& schema) {
    schema.Required("btnMusicSetting", &UiSetting::btnMusicSetting);
    schema.Required("btnSfxSetting", &UiSetting::btnSfxSetting);
    schema.Required("btnVibrationSetting", &UiSetting::btnVibrationSetting);
    schema.Required("imgMusicSetting", &UiSetting::imgMusicSetting);
    schema.Required("imgSfxSetting", &UiSetting::imgSfxSetting);
    schema.Required("imgVibrationSetting", &UiSetting::imgVibrationSetting);
    schema.Required("onOffSprites", &UiSetting::onOffSprites);
    schema.Operation("Toggle", &UiSetting::Toggle);
}

void UiSetting::OnFirstFrame() {
    Log::Error("START UI SETTING");
    btnMusicSetting->onClick.Add(this, &UiSetting::OnClickMusic);
    btnSfxSetting->onClick.Add(this, &UiSetting::OnClickSfx);
    btnVibrationSetting->onClick.Add(this, &UiSetting::OnClickVibration);
}

void UiSetting::Toggle(bool isOn) {
    SetActive(isOn);
    // Values may have changed while the panel was hidden, so the icons are read anew at each
    // opening.
    if (isOn) Refresh();
}

void UiSetting::Refresh() {
    // Needs two textures in the list, since at() throws when the index is out of range.
    const auto spriteFor = [this](bool isOn) { return onOffSprites.at(isOn ? 0 : 1); };
    imgMusicSetting->texture = spriteFor(BriselDataManager::GetMusicSetting());
    imgSfxSetting->texture = spriteFor(BriselDataManager::GetSfxSetting());
    imgVibrationSetting->texture = spriteFor(BriselDataManager::GetVibrationSetting());
    // Part of every refresh, so opening the panel also reaches the sound controller, not just a
    // click.
    SoundController::Instance->RefreshSetting();
}

void UiSetting::OnClickMusic() {
    Log::Error("ON CLICK BTN MUSIC");
    // Played before the value is flipped, so the click is heard under the old setting.
    SoundController::Instance->PlaySoundButton();
    BriselDataManager::SetMusicSetting(!BriselDataManager::GetMusicSetting());
    Refresh();
}

void UiSetting::OnClickSfx() {
    Log::Error("ON CLICK BTN SFX");
    SoundController::Instance->PlaySoundButton();
    BriselDataManager::SetSfxSetting(!BriselDataManager::GetSfxSetting());
    Refresh();
}

// Makes no button sound, unlike the other two switches.
void UiSetting::OnClickVibration() {
    BriselDataManager::SetVibrationSetting(!BriselDataManager::GetVibrationSetting());
    Refresh();
}

}  // namespace fennick
