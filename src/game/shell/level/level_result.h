/*
 * Names the outcomes of a level; LevelManager accepts one only while NotDecided stands.
 */
#pragma once

#include "base/enum.h"

namespace fennick {

NAMED_ENUM(LevelResult, NotDecided, Win, Lose);

}  // namespace fennick
