#pragma once

#include "base/enum.h"

namespace fennick {

/// The kinds of item. Their names are part of preference keys.
NAMED_ENUM(TypeEquipment, HAT, SKIN, PET, SKILL, COIN);

}  // namespace fennick
