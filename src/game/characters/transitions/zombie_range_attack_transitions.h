#pragma once

#include "game/characters/transitions/senses.h"
#include "game/characters/transitions/transition.h"

namespace fennick {

class ZombieRangeAttackBehaviour;

/// Stops a ranged monster to attack an enemy that it hears and sees, or whoever has just hit a monster near it.
class ZombieRangeAttackTransition : public Transition {
public:
    ZombieRangeAttackTransition(CharacterBehaviour& start, ZombieRangeAttackBehaviour& end);

    bool IsConditionFullfilled() override;

private:
    void OnCombatHandler(const Ref<Character>& attacker, const Ref<Character>& victim);

    ZombieRangeAttackBehaviour& attack;
    Senses senses;
    FrameGate gate{3};
    /// Waits for the first tick of the patrol, however long that takes.
    bool isTriggerByEvent = false;
    Ref<Character> triggerTarget;
};

/// Ends a ranged attack when the target has fallen or gone out of earshot, and otherwise after a short while.
class ZombieRangeAttackOverTransition : public Transition {
public:
    ZombieRangeAttackOverTransition(ZombieRangeAttackBehaviour& start, CharacterBehaviour& end);

    bool IsConditionFullfilled() override;

private:
    ZombieRangeAttackBehaviour& attack;
    /// Seconds left; not reset by an early end.
    float time;
};

}  // namespace fennick
