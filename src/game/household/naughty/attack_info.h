#pragma once

#include "base/math.h"

namespace fennick {

/// One blow of the pet's claws.
struct AttackInfo {
    Vec3 atkPoint = kZero;
    float damage = 0;
    float force = 0;
};

}  // namespace fennick
