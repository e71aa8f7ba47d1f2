#pragma once

#include "base/enum.h"

namespace fennick {

/// What was picked up.
NAMED_ENUM(TypeSoundIngame, NONE, PICK_COIN, COLLECT_SPEED, COLLECT_KEY);
NAMED_ENUM(Booster, Eyes, Freeze, Speed, Magazine);

// The praise for one kill, and for several at once.
NAMED_ENUM(SingleKill, GOOD, GREAT, PERFECT, TOTAL);
NAMED_ENUM(MultiKill, DOUBLE_KILL, MULTI_KILL, ULTRA_KILL);

}  // namespace fennick
