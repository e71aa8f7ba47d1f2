#pragma once

#include "base/math.h"

namespace fennick {

/// The puff that covers a character's vanishing or coming back.
void PlayDisappearEffect(Vec3 position);

}  // namespace fennick
