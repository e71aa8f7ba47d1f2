#pragma once

#include "base/event.h"

namespace fennick {

class Character;

/// Whatever moves a character.
class IMovable {
public:
    /// One of the two is raised on every step, not only on a change.
    Event<Ref<Character>> OnStandingStill;
    Event<Ref<Character>> OnMoving;

    virtual void Move() = 0;

protected:
    ~IMovable() = default;
};

}  // namespace fennick
