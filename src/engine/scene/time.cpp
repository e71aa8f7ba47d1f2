/*
 * Gives game code plain functions over the current `FrameClock` and the platform's clock, and
 * keeps no state of its own. Inside a physics step, the game delta and game time switch to the
 * step's values, so the same calls work in both places; the real-time functions do not switch.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/scene/frame_clock.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace fennick::Time {

float GetDelta() {
    const FrameClock& clock = FrameClock::Current();
    return clock.inPhysicsStep ? clock.physicsStep : static_cast<float>(clock.delta);
}

float GetRealDelta() { return static_cast<float>(FrameClock::Current().realDelta); }

float GetGameTime() {
    const FrameClock& clock = FrameClock::Current();
    return static_cast<float>(clock.inPhysicsStep ? clock.physicsTime : clock.gameTime);
}

float GetRealTime() { return static_cast<float>(FrameClock::Current().realTime); }

int GetFrame() { return FrameClock::Current().frame; }

float GetScale() { return FrameClock::Current().scale; }

// A negative scale is stored as 0.
void SetScale(float scale) { FrameClock::Current().scale = std::max(scale, 0.f); }

float GetPhysicsStep() { return FrameClock::Current().physicsStep; }

void SetPhysicsStep(float seconds) {
    // A request for 0 seconds is stored as 0.001, so the step keeps some length.
    constexpr float kShortestStepSeconds = 0.001f;
    FrameClock::Current().physicsStep = std::max(seconds, kShortestStepSeconds);
}

void SetTargetFrameRate(int framesPerSecond) { Platform::Current().GetClock().targetFrameRate = framesPerSecond; }

DateTime GetNow() { return Platform::Current().GetClock().GetLocalNow(); }

DateTime GetUtcNow() { return Platform::Current().GetClock().GetUtcNow(); }

}  // namespace fennick::Time
