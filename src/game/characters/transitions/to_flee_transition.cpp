/*
 * Lets a character bolt from an enemy it can hear. Each test searches for a threat and, when one
 * is found, hands it to the flee behaviour as its chaser before reporting true.
 */
#include "game/characters/transitions/to_flee_transition.h"

#include "game/characters/actor/character.h"
#include "game/characters/behaviours/flee_behaviour.h"

namespace fennick {

ToFleeTransition::ToFleeTransition(CharacterBehaviour& start, FleeBehaviour& end)
    : Transition(start, end), flee(end), senses(start.character, LayerMask::Of({"Wall", "Door", "Closet"})) {}

bool ToFleeTransition::IsConditionFullfilled() {
    const Ref<Character> threat = FindTarget();
    if (!threat) return false;
    // Written only on success, so a failed test leaves the previous chaser in place.
    flee.chaser = threat;
    return true;
}

Ref<Character> ToFleeTransition::FindTarget() const {
    if (!start.character->isAlive) return nullptr;
    return senses.FindEnemy(
        [this](Character& other) { return other.CanDie() && senses.Hears(other) && !IsTargetObstructed(other); });
}

}  // namespace fennick
