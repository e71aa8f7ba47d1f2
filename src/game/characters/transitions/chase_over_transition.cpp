/*
 * Decides when a chase ends, in two tiers. A missing, dead or unnoticed target, or a chaser that
 * may not kill, ends it in whichever frame it is asked. Loss of sight or of hearing is looked at
 * only while the gate is open, and must first use up a timer of its own.
 */
#include "game/characters/transitions/chase_over_transition.h"

#include "base/random.h"
#include "engine/scene/time.h"
#include "game/characters/actor/character.h"
#include "game/characters/behaviours/chase_behaviour.h"
#include "game/characters/movers/ai_chaser.h"

namespace fennick {

ChaseOverTransition::ChaseOverTransition(ChaseBehaviour& start, CharacterBehaviour& end)
    : ChaseOverTransition(start, end, start) {}

ChaseOverTransition::ChaseOverTransition(AIChaser& start, CharacterBehaviour& end)
    : ChaseOverTransition(start, end, start) {}

ChaseOverTransition::ChaseOverTransition(CharacterBehaviour& start, CharacterBehaviour& end, ChaseAim& chaser)
    : Transition(start, end), chaser(chaser), senses(start.character) {}

bool ChaseOverTransition::IsConditionFullfilled() {
    // Existence is tested first because the tests after it dereference Target.
    if (!IsTargetExist() || !Senses::Notices(*chaser.Target) || !start.character->CanKill()) return true;
    // Only open frames are charged, each with its own delta: at a steady 60 frames a second, a
    // draw of 0.6 seconds takes about 36 open frames, or 1.8 seconds.
    if (!gate.IsOpen()) return false;
    if (IsTargetObstructed() && whileObstructed.Spend()) return true;
    return !IsTargetWithinHearingRadius() && whileOutOfRange.Spend();
}

bool ChaseOverTransition::IsTargetExist() const { return chaser.Target && chaser.Target->isAlive; }

bool ChaseOverTransition::IsTargetObstructed() const {
    return !senses.IsFacing(*chaser.Target) || !senses.HasLineOfSight(*chaser.Target);
}

bool ChaseOverTransition::IsTargetWithinHearingRadius() const { return senses.StillHears(*chaser.Target); }

ChaseOverTransition::Patience::Patience() : secondsLeft(Random::Range(0.5f, 1.f)) {}

bool ChaseOverTransition::Patience::Spend() {
    secondsLeft -= Time::GetDelta();
    if (secondsLeft > 0) return false;
    *this = Patience();
    return true;
}

}  // namespace fennick
