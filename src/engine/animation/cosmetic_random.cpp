/*
 * Draws evenly between two bounds from a generator that nothing else shares.
 */
#include "engine/animation/cosmetic_random.h"

#include <random>

#include "base/per_run.h"

namespace fennick {

float DrawCosmetic(float low, float high) {
    static PerRun<std::minstd_rand> dice;
    return std::uniform_real_distribution(low, high)(*dice);
}

}  // namespace fennick
