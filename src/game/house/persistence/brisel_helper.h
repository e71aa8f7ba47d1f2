#pragma once

#include <string_view>

#include "engine/scene/component.h"

/// The house's delayed call and its checks of stored times. An empty or unreadable time counts as long ago.
namespace fennick::BriselHelper {

/// Calls after this much game time, unless the component is hidden or destroyed first.
JobHandle CoroutineDelayedCall(Component& entity, float delayTime, std::function<void()> callBack);
Sequence DelayedCall(float delayTime, std::function<void()> callBack);

/// Whether at least this long has passed since the stored time.
bool CheckConditionSeconds(std::string_view stringTimeCheck, float maxSeconds);
/// Whether today is a later day than the stored time's.
bool CheckNewDay(std::string_view stringTimeCheck);

/// `angle` is in turns.
Vec3 GetPointAroundCircle(Vec3 center, float range, float angle);

}  // namespace fennick::BriselHelper
