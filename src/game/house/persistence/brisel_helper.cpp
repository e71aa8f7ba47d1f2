/*
 * Starts delayed callbacks as coroutines, compares stored time strings with the clock, and places
 * points on a circle.
 */
#include "game/house/persistence/brisel_helper.h"

#include "game/shell/utilities/helper.h"
#include "game/shell/utilities/vector_ulti.h"
#include "game/shell/utilities/yielders.h"

namespace fennick::BriselHelper {

JobHandle CoroutineDelayedCall(Component& entity, float delayTime, std::function<void()> callBack) {
    return entity.Run(DelayedCall(delayTime, std::move(callBack)));
}

Sequence DelayedCall(float delayTime, std::function<void()> callBack) {
    co_await Yielders::Get(delayTime);
    // Calling an empty std::function throws, so a delay without a callback just ends here.
    if (callBack) callBack();
}

bool CheckConditionSeconds(std::string_view stringTimeCheck, float maxSeconds) {
    const std::optional<DateTime> stored = DateTime::Parse(stringTimeCheck);
    return !stored || Time::GetNow() - *stored >= TimeSpan(maxSeconds);
}

bool CheckNewDay(std::string_view stringTimeCheck) { return Helper::CheckNewDay(stringTimeCheck); }

Vec3 GetPointAroundCircle(Vec3 center, float range, float angle) {
    // A quarter turn, 0.25, becomes 90 before the lookup, and the result is scaled by `range` and
    // moved to `center`.
    return center + VectorUlti::GetVectorFromAngle(angle * 360) * range;
}

}  // namespace fennick::BriselHelper
