#pragma once

#include "base/ref.h"

namespace fennick {

class Character;

/// What a chasing node runs after. The transitions that start and end a chase hand it on and read it.
class ChaseAim {
public:
    Ref<Character> Target;
    /// The game time at which the target was chosen.
    float StartTime = 0;

    void Aim(const Ref<Character>& target);

protected:
    ~ChaseAim() = default;
};

}  // namespace fennick
