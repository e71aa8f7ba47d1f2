#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Marks the part of the pet that bumps into things.
class PlayerPhysicsToucher : public Component {};

}  // namespace fennick
