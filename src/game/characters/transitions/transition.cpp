/*
 * Adds up the time that passes between tests and fires once the duration is reached.
 */
#include "game/characters/transitions/transition.h"

#include "engine/scene/time.h"

namespace fennick {

bool TimeOverTransition::IsConditionFullfilled() {
    timeCount += Time::GetDelta();
    if (timeCount < duration) return false;
    // Any overshoot is dropped, not carried into the next wait.
    timeCount = 0;
    return true;
}

}  // namespace fennick
