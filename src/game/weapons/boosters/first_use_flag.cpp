/*
 * Keeps a booster's first use in the preferences: 0 lets the hint show, 1 ends it.
 */
#include "game/weapons/boosters/first_use_flag.h"

#include <utility>

#include "platform/preferences.h"

namespace fennick {

void FirstUseFlag::Load() { showSuggestion = Preferences::GetInt(key) == 0; }

void FirstUseFlag::MarkUsed() {
    if (std::exchange(showSuggestion, false)) Preferences::SetInt(key, 1);
}

}  // namespace fennick
