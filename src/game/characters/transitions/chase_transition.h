#pragma once

#include "game/characters/transitions/senses.h"
#include "game/characters/transitions/transition.h"

namespace fennick {

class AIChaser;
class ChaseAim;
class ChaseBehaviour;

/// Starts a chase of an enemy that is noticed, heard and seen, or that has attacked an ally nearby.
class ChaseTransition : public Transition {
public:
    ChaseTransition(CharacterBehaviour& start, ChaseBehaviour& end);
    ChaseTransition(CharacterBehaviour& start, AIChaser& end);

    bool IsConditionFullfilled() override;
    Ref<Character> FindTarget() const;
    bool IsTargetObstructed(const Character& target) const { return !senses.Sees(target); }

private:
    ChaseTransition(CharacterBehaviour& start, CharacterBehaviour& end, ChaseAim& chase);
    void OnCombatHandler(const Ref<Character>& attacker, const Ref<Character>& victim);

    ChaseAim& chase;
    Senses senses;
    FrameGate gate{3};
    /// An attacker to go after at the next chance; empty while there is none.
    Ref<Character> triggerTarget;
};

}  // namespace fennick
