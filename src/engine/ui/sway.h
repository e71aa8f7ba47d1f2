#pragma once

#include "engine/ui/widget.h"

namespace fennick {

/// Endless idle motion for a picture and all that is on it. Unlike a tween, it leaves the object and its place to touch
/// where they are, and goes on under an ad.
class Sway : public Widget {
public:
    static void Describe(Schema<Sway>& schema);

    // How far each swing goes: up in layout units, round in degrees, and larger as a fraction.
    float bob = 0;
    float rock = 0;
    float pulse = 0;
    /// The real time of one swing there and back.
    float seconds = 2;
    /// How far through its swing it is, from 0 to 1.
    float phase = 0;
    /// A steady clockwise turn, in degrees a second.
    float spin = 0;

private:
    void Animate(float realSeconds) override;
    void Affect(Appearance& look) const override;

    float spunDegrees = 0;
};

}  // namespace fennick
