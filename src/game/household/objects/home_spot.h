#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Remembers where a loose thing began. One that has fallen out of the world, or has lain elsewhere for long, goes back
/// while nobody is looking, so that nothing a task needs stays out of reach.
class HomeSpot : public Component {
public:
    static void Describe(Schema<HomeSpot>& schema);

    /// Puts the thing back and shows it.
    void ReturnHome();

private:
    void OnFirstFrame() override;
    void CheckForStraying();

    float straySeconds = 45;
    float secondsAway = 0;
    Vec3 homePosition = kZero;
    Quat homeRotation = kNoRotation;
};

}  // namespace fennick
