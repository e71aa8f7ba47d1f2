#pragma once

namespace fennick {

/// Vibrates unless the player has switched that off.
void VibrateIfAllowed(int milliseconds);

/// Vibration by its own copy of the setting, which the settings screen does not reach.
namespace VibrationUti {

/// Reads the setting. Nothing vibrates before this.
void Init();
void Vibrate(int milliseconds);
void EnableVibration();
void DisableVibration();

}  // namespace VibrationUti

}  // namespace fennick
