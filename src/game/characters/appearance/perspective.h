#pragma once

#include "base/enum.h"

namespace fennick {

/// Which of a character's models is shown. `Obstruct` shows neither.
NAMED_ENUM(Perspective, FirstPerson, ThirdPerson, Obstruct);

}  // namespace fennick
