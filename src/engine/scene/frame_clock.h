#pragma once

#include <cstdint>

namespace fennick {

/// The state behind `Time`. Only the scene module writes it.
struct FrameClock {
    static FrameClock& Current();

    void BeginFrame(double realSeconds);
    /// Enters the next physics step when one is due.
    bool BeginPhysicsStep();
    void EndPhysicsStep() { inPhysicsStep = false; }
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    float GetStepFraction() const;

    int frame = 0;
    float scale = 1;
    float physicsStep = 0.02f;
    double delta = 0;
    double realDelta = 0;
    double gameTime = 0;
    double realTime = 0;
    double physicsTime = 0;
    std::int64_t stepNumber = 0;
    bool inPhysicsStep = false;
};

}  // namespace fennick
