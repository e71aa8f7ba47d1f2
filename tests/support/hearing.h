#pragma once

namespace fennick {

class GameTest;

/// What came out of the mixer.
struct Heard {
    /// Root mean square levels; full scale is 1.
    float left = 0;
    float right = 0;
    /// In hertz, from the zero crossings: it only means something for a plain tone.
    float frequency = 0;

    float GetLevel() const { return (left + right) / 2; }
    bool IsSilent() const { return GetLevel() < 0.0005f; }
};

/// Runs the game for this long, and measures its sound.
Heard Listen(GameTest& game, float realSeconds);

}  // namespace fennick
