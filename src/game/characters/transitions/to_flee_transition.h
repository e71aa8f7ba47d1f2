#pragma once

#include "game/characters/transitions/senses.h"
#include "game/characters/transitions/transition.h"

namespace fennick {

class FleeBehaviour;

/// Starts a flight from an enemy who is within earshot, in any direction, with nothing in between.
class ToFleeTransition : public Transition {
public:
    ToFleeTransition(CharacterBehaviour& start, FleeBehaviour& end);

    bool IsConditionFullfilled() override;
    Ref<Character> FindTarget() const;
    bool IsTargetObstructed(const Character& target) const { return !senses.HasLineOfSight(target); }

private:
    FleeBehaviour& flee;
    Senses senses;
};

}  // namespace fennick
