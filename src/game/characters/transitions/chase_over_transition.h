#pragma once

#include "game/characters/transitions/senses.h"
#include "game/characters/transitions/transition.h"

namespace fennick {

class AIChaser;
class ChaseAim;
class ChaseBehaviour;

/// Ends a chase whose target is gone or overlooked, or has been out of sight or of earshot for long enough.
class ChaseOverTransition : public Transition {
public:
    ChaseOverTransition(ChaseBehaviour& start, CharacterBehaviour& end);
    ChaseOverTransition(AIChaser& start, CharacterBehaviour& end);

    bool IsConditionFullfilled() override;
    bool IsTargetExist() const;
    /// Unlike a search, a chase does not see behind itself at any distance.
    bool IsTargetObstructed() const;
    bool IsTargetWithinHearingRadius() const;

private:
    ChaseOverTransition(CharacterBehaviour& start, CharacterBehaviour& end, ChaseAim& chaser);

    /// A random span that is used up a frame at a time, over as many chases as it takes, and then drawn afresh.
    class Patience {
    public:
        Patience();
        /// Whether this frame was the last of it.
        bool Spend();

    private:
        float secondsLeft;
    };

    ChaseAim& chaser;
    Senses senses;
    Patience whileObstructed;
    Patience whileOutOfRange;
    FrameGate gate{3};
};

}  // namespace fennick
