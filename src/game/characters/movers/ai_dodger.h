#pragma once

#include "game/characters/movers/ai_mover.h"

namespace fennick {

/// Side-steps out of an attacker's reach, once for each time that it is entered.
class AIDodger : public AIMover {
public:
    using AIMover::AIMover;

    /// The attacker to dodge. It is forgotten once the side-step is chosen.
    Ref<Character> Target;
    bool IsCalculatedPath = false;

    void Move() override;
    Vec3 GetNextPosition() override;
};

}  // namespace fennick
