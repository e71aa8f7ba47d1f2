#pragma once

#include "base/date_time.h"

namespace fennick {

/// Game time follows the time scale; real time does not.
enum class TimeBase { Game, Real };

/// The game's clocks, in seconds.
namespace Time {

/// The game time that this frame covers; inside a physics step, the step's length.
float GetDelta();
float GetRealDelta();
float GetGameTime();
float GetRealTime();
int GetFrame();

float GetScale();
void SetScale(float scale);
float GetPhysicsStep();
void SetPhysicsStep(float seconds);
void SetTargetFrameRate(int framesPerSecond);

/// The wall clock.
DateTime GetNow();
DateTime GetUtcNow();

}  // namespace Time
}  // namespace fennick
