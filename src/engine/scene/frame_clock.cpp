#include "engine/scene/frame_clock.h"

#include "base/math.h"

namespace fennick {

FrameClock& FrameClock::Current() {
    static FrameClock clock;
    return clock;
}

void FrameClock::BeginFrame(double realSeconds) {
    // After a stall the game slows down rather than leaps, and physics never has a backlog to catch up on.
    constexpr double kLongestFrameSeconds = 0.1;
    ++frame;
    realDelta = realSeconds;
    realTime += realDelta;
    delta = std::min(realSeconds, kLongestFrameSeconds) * scale;
    gameTime += delta;
}

bool FrameClock::BeginPhysicsStep() {
    if (physicsTime + physicsStep > gameTime) return false;
    physicsTime += physicsStep;
    ++stepNumber;
    return inPhysicsStep = true;
}

float FrameClock::GetStepFraction() const { return Clamp01(static_cast<float>(gameTime - physicsTime) / physicsStep); }

}  // namespace fennick
