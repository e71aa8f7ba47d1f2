/*
 * Shows and changes the switches for music, sound and vibration. The class keeps no on/off state
 * of its own: each toggle reads the setting from PlayerDataManager and passes the opposite to a
 * setter, which updates the label, the mark and the managers. RestoreSettings sends the stored
 * values through the same setters when the screen is created.
 */
#include "game/screens/lobby/ui_setting.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/services/service_settings.h"
#include "platform/services/services.h"

namespace fennick {

CONTENT_TYPE(UISetting);

void UISetting::Describe(Schema<UISetting>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("btnMusic", &UISetting::btnMusic);
    schema.Required("bgMusic", &UISetting::bgMusic);
    schema.Required("txtMusic", &UISetting::txtMusic);
    schema.Required("btnSound", &UISetting::btnSound);
    schema.Required("bgSound", &UISetting::bgSound);
    schema.Required("txtSound", &UISetting::txtSound);
    schema.Required("btnVibrate", &UISetting::btnVibrate);
    schema.Required("bgVibrate", &UISetting::bgVibrate);
    schema.Required("txtVibrate", &UISetting::txtVibrate);
    schema.Required("btnRateUs", &UISetting::btnRateUs);
    schema.Operation("Open", &UISetting::Open);
    schema.Operation("Close", &UISetting::Close);
}

void UISetting::OnCreate() {
    btnMusic->onClick.Add(this, &UISetting::ToggleMusic);
    btnSound->onClick.Add(this, &UISetting::ToggleSound);
    btnVibrate->onClick.Add(this, &UISetting::ToggleVibrate);
    btnRateUs->onClick.Add(this, &UISetting::Rate);
    // Needs the references to the labels and marks, which the schema marks as required, and
    // PlayerDataManager, GameManager and SoundManager must exist by now.
    RestoreSettings();
}

void UISetting::Open() {
    SetActive(true);
    SoundManager::GetInstance()->PlaySoundButton();
}

void UISetting::Close() {
    SetActive(false);
    // Closing resumes the game, but Open does not pause it, so a pause has to come from whoever
    // opens the screen.
    GameManager::Instance->Resume();
    SoundManager::GetInstance()->PlaySoundButton();
}

void UISetting::RestoreSettings() {
    SetMusic(PlayerDataManager::Instance->GetMusicSetting());
    SetSound(PlayerDataManager::Instance->GetSoundSetting());
    SetVibate(PlayerDataManager::Instance->GetVibrateSetting());
}

void UISetting::SetMusic(bool isOn) {
    txtMusic->text = isOn ? "Music On" : "Music Off";
    bgMusic->SetActive(isOn);
    // Nothing in this setter writes to PlayerDataManager directly. ToggleMusic reads the setting
    // back from there, so the switch alternates only if one of these managers stores the new
    // value.
    GameManager::Instance->ToggleMusic(isOn);
    SoundManager::GetInstance()->PlaySoundButton();
    SoundManager::GetInstance()->SettingMusic(isOn);
}

void UISetting::SetSound(bool isOn) {
    txtSound->text = isOn ? "Sound On" : "Sound Off";
    bgSound->SetActive(isOn);
    GameManager::Instance->ToggleSound(isOn);
    // The click is requested before SettingFxSound receives the new state. Swapping the two could
    // change whether the tap that turns sound off is heard.
    SoundManager::GetInstance()->PlaySoundButton();
    SoundManager::GetInstance()->SettingFxSound(isOn);
}

void UISetting::SetVibate(bool isOn) {
    txtVibrate->text = isOn ? "Vibrate" : "Not Vibrate";
    bgVibrate->SetActive(isOn);
    // Vibration is stored here directly, without going through GameManager or SoundManager as the
    // other two settings do.
    PlayerDataManager::Instance->SetVibrateSetting(isOn);
    SoundManager::GetInstance()->PlaySoundButton();
}

// Works from the stored setting and not from the label, so a change made elsewhere is still
// flipped correctly.
void UISetting::ToggleMusic() { SetMusic(!PlayerDataManager::Instance->GetMusicSetting()); }

void UISetting::ToggleSound() { SetSound(!PlayerDataManager::Instance->GetSoundSetting()); }

void UISetting::ToggleVibrate() { SetVibate(!PlayerDataManager::Instance->GetVibrateSetting()); }

void UISetting::Rate() { Platform::Current().GetDevice().OpenLink(Services::Current().settings.storeLink); }

}  // namespace fennick
