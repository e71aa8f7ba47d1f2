#pragma once

#include "support/chase_test.h"

namespace fennick {

/// Plays the chase side's shops and rewards by touch, from a save made for each. A file's own helpers are free
/// functions in it.
class Shops : public ChaseTest {};

}  // namespace fennick
