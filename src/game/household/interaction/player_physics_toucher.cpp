/*
 * Registers an empty marker component that adds no data or behaviour.
 */
#include "game/household/interaction/player_physics_toucher.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(PlayerPhysicsToucher);

}  // namespace fennick
