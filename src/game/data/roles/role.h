#pragma once

#include "base/enum.h"

namespace fennick {

/// What a character is. Lists are indexed by these numbers and saves hold them, so the order is fixed.
NAMED_ENUM(Role, Baby, Daddy, Mommy, Grandpa, Grandma, Police, Sister, Cat, Dog, Duck, Chicken, Cock, Pig, NextBot,
           Blue, Human, Sword, M16, Bat, Gatling, ShotGun, Sniper, Pistol, Bow, Evil, Alphabet, SMG, Green, Bambam,
           Fiddle, Jumbo, Opila, Fliin, Juan, Juanbie, Vector);

}  // namespace fennick
