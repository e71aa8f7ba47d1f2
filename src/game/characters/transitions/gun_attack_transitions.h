#pragma once

#include "game/characters/transitions/senses.h"
#include "game/characters/transitions/transition.h"

namespace fennick {

class GunAttackBehaviour;

/// Stops a gunner to shoot at an enemy that it hears and sees. A disguise does not fool it.
class GunAttackTransition : public Transition {
public:
    GunAttackTransition(CharacterBehaviour& start, GunAttackBehaviour& end);

    bool IsConditionFullfilled() override;

private:
    GunAttackBehaviour& attack;
    Senses senses;
    FrameGate gate{10};
};

/// Sends a gunner on its way again: at once when it has nothing to shoot with or the target is out of range, and
/// otherwise after a few seconds.
class GunAttackOverTransition : public Transition {
public:
    GunAttackOverTransition(GunAttackBehaviour& start, CharacterBehaviour& end);

    bool IsConditionFullfilled() override;

private:
    GunAttackBehaviour& attack;
    /// Seconds left; not reset by an early end, so the next attack has what was left.
    float time;
};

}  // namespace fennick
