/*
 * Puts two separate gates in front of the device's vibration: one asks for the player's saved
 * setting on every call, the other reads a per-run flag that Init copies from that setting.
 */
#include "game/shell/sound/vibration_uti.h"

#include "base/per_run.h"
#include "game/shell/records/player_data_manager.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace fennick {

void VibrateIfAllowed(int milliseconds) {
    if (PlayerDataManager::Instance->GetVibrateSetting()) Platform::Current().GetDevice().Vibrate(milliseconds);
}

namespace VibrationUti {
namespace {

PerRun<bool> canVibrate;

void SetVibration(bool isOn) {
    *canVibrate = isOn;
    // Saved as well as kept in the flag, so the change also reaches VibrateIfAllowed.
    PlayerDataManager::Instance->SetVibrateSetting(isOn);
}

}  // namespace

void Init() { *canVibrate = PlayerDataManager::Instance->GetVibrateSetting(); }

void Vibrate(int milliseconds) {
    if (*canVibrate) Platform::Current().GetDevice().Vibrate(milliseconds);
}

void EnableVibration() { SetVibration(true); }
void DisableVibration() { SetVibration(false); }

}  // namespace VibrationUti

}  // namespace fennick
