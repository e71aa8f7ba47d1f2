#pragma once

namespace fennick {

/// Apart from the game's random source, so that adding a figure to a scene does not change how it plays.
float DrawCosmetic(float low, float high);

}  // namespace fennick
