#pragma once

#include "support/house_test.h"

namespace fennick {

/// Plays the house's pastimes by touch, each from a save made for it. A file's own helpers are free functions in it.
class Pastimes : public HouseTest {};

}  // namespace fennick
