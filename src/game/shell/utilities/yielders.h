#pragma once

#include "engine/scene/sequence.h"

/// Waits that all sequences share: `co_await Yielders::Get(1.5f);`
namespace fennick::Yielders {

/// A wait of game time, rounded to hundredths of a second.
const Wait& Get(float seconds);

inline const Wait EndOffFrame = EndOfFrame();

}  // namespace fennick::Yielders
