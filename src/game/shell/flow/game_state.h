/*
 * Names the states that the game's state machine can switch between.
 */
#pragma once

#include "base/enum.h"

namespace fennick {

NAMED_ENUM(GameState, LOBBY, PRE_START_GAME, REVIVE, IN_GAME, END_GAME, SHOW_ROLE, CHOOSE_ROLE);

}  // namespace fennick
