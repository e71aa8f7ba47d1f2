#pragma once

#include <string>

#include "engine/scene/assets.h"
#include "game/house/progress/reward_system.h"

namespace fennick {

/// How a tap machine answers the taps, and what it pays once a day.
class D_Gclicker : public DataAsset {
public:
    static void Describe(Schema<D_Gclicker>& schema);

    /// Play speed added per tap, and lost per second.
    float increaseAnimSpeed = 1;
    float decreaseAnimSpeed = 1;
    /// Each is the value at play speed 0, and what full speed adds to it.
    float baseAnimSpd = 0.5f;
    float bonusAnimSpd = 1;
    float baseFxSimSpd = 0;
    float bonusFxSimSpd = 0;
    float basePitch = 1;
    float bonusPitch = 0.5f;
    InfoReward infoReward;
};

/// What a machine is called, and the words of its button and its screen. The title is also its name in the save.
struct InfoClicker {
    static void Describe(Schema<InfoClicker>& schema);

    std::string title;
    std::string tapDes;
    std::string interactDes;
};

}  // namespace fennick
