#pragma once

#include "base/enum.h"

namespace fennick {

/// The kind of a weapon model.
NAMED_ENUM(WeaponType, None, zombie, bat, claymore, kiem_dai, katana, laze_sword, kiem_ngulam, kiemran, AK,
           zombieRange);

}  // namespace fennick
