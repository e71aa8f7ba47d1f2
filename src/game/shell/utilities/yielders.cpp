/*
 * Caches one wait per length rounded to hundredths, so 1.499 and 1.5 share an entry; references
 * outlive rehashing because map nodes stay put.
 */
#include "game/shell/utilities/yielders.h"

#include <cmath>
#include <unordered_map>

#include "base/per_run.h"

namespace fennick::Yielders {
namespace {

PerRun<std::unordered_map<float, Wait>> timeInterval;

}  // namespace

const Wait& Get(float seconds) {
    const auto key = static_cast<float>(std::nearbyint(static_cast<double>(seconds) * 100) / 100);
    return timeInterval->try_emplace(key, Seconds(key)).first->second;
}

}  // namespace fennick::Yielders
