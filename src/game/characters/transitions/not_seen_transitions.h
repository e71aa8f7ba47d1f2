#pragma once

#include "game/characters/transitions/transition.h"

namespace fennick {

/// Holds while something stands between this character's eyes and the player's.
class NotSeenTransition : public Transition {
public:
    using Transition::Transition;

    bool IsConditionFullfilled() override;
};

/// Holds while nothing does.
class NotSeenOverTransition : public Transition {
public:
    using Transition::Transition;

    bool IsConditionFullfilled() override;
};

}  // namespace fennick
