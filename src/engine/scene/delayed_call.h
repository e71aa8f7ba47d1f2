#pragma once

#include <functional>

#include "base/ref.h"
#include "engine/scene/sequence.h"

namespace fennick {

// A delayed call ends with its owner. Unlike a sequence, it goes on while its owner is hidden.

JobHandle CallAfter(const Owner& owner, float seconds, std::function<void()> call, TimeBase base = TimeBase::Game);

/// Calls after `firstSeconds` and then at every interval, at most once a frame.
JobHandle CallEvery(const Owner& owner, float firstSeconds, float intervalSeconds, std::function<void()> call,
                    TimeBase base = TimeBase::Game);

}  // namespace fennick
