/*
 * Keeps a swing and a spin going and changes only the look, not the object. Both counters wrap
 * around, so they stay small however long it runs.
 */
#include "engine/ui/sway.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(Sway);

void Sway::Describe(Schema<Sway>& schema) {
    schema.Extends<Widget>();
    schema.Field("bob", &Sway::bob);
    schema.Field("rock", &Sway::rock);
    schema.Field("pulse", &Sway::pulse);
    schema.Field("seconds", &Sway::seconds);
    schema.Field("phase", &Sway::phase);
    schema.Field("spin", &Sway::spin);
}

void Sway::Animate(float realSeconds) {
    // With 2 seconds a swing, half a second adds 0.25.
    phase = Repeat(phase + realSeconds / seconds, 1);
    spunDegrees = Repeat(spunDegrees + spin * realSeconds, 360);
}

void Sway::Affect(Appearance& look) const {
    // Rocking a quarter of a swing apart from the rest makes it float rather than jerk.
    const float swing = std::sin(2 * kPi * phase);
    const float roll = rock * std::cos(2 * kPi * phase) - spunDegrees;
    const Vec3 center(GetElement().GetLastRect().GetCenter(), 0);
    // Read from the right: the centre moves to the origin, the turn and the growth happen there,
    // and it goes back to its place with the bob added.
    look.matrix *= ComposeMatrix(center + kUp * (bob * swing), Euler(0, 0, roll), Vec3(1 + pulse * swing)) *
                   ComposeMatrix(-center, kNoRotation, kOne);
}

}  // namespace fennick
