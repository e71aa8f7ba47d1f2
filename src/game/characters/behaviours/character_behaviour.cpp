/*
 * Picks the next node by testing the transitions in order: the first that holds runs this node's
 * exit hook, then the start hook of the node it leads to.
 */
#include "game/characters/behaviours/character_behaviour.h"

#include "game/characters/transitions/transition.h"

namespace fennick {

CharacterBehaviour::CharacterBehaviour(const Ref<Character>& character) : character(character) {}

CharacterBehaviour::~CharacterBehaviour() = default;

CharacterBehaviour& CharacterBehaviour::GetNextBehaviour() {
    for (const auto& transition : transitions) {
        if (!transition->IsConditionFullfilled()) continue;
        OnExit();
        transition->end.OnStart();
        return transition->end;
    }
    return *this;
}

}  // namespace fennick
