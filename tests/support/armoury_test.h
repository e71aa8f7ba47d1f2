#pragma once

#include "support/chase_test.h"

namespace fennick {

/// Tries the weapons and movers that no role is handed, on real characters in a chase round. A file's own helpers
/// (its arena, how it arms a character) are free functions in it.
class Armoury : public ChaseTest {};

}  // namespace fennick
