/*
 * Tilts the object by up to 10 degrees either way about its own right axis, measured from its
 * first-frame rotation, once in about 4.2 seconds.
 */
#include "game/world/decor/chair_oscillation.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(ChairOscillation);

void ChairOscillation::OnFirstFrame() { defaultRotation = Object().GetLocalRotation(); }

void ChairOscillation::OnFrame() {
    constexpr float kSwingDegrees = 10;
    constexpr float kRadiansPerSecond = 1.5f;
    const float tilt = kSwingDegrees * std::sin(kRadiansPerSecond * Time::GetGameTime());
    Object().SetLocalRotation(defaultRotation * AngleAxis(tilt, kRight));
}

}  // namespace fennick
