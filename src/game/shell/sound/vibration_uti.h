#pragma once

namespace fennick {

/// Vibration that obeys the player's setting.
namespace VibrationUti {

/// Reads the setting. Nothing vibrates before this.
void Init();
void Vibrate(int milliseconds);
void EnableVibration();
void DisableVibration();

}  // namespace VibrationUti

}  // namespace fennick
