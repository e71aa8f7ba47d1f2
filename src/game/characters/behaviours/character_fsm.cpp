/*
 * Owns the graph, keeps one node of it active, and passes on the moving events of the listed nodes
 * as its own.
 */
#include "game/characters/behaviours/character_fsm.h"

namespace fennick {

CharacterFSM::CharacterFSM(const Ref<Character>& character) : CharacterFSM(GetCharacterBehaviours(character)) {}

CharacterFSM::CharacterFSM(BehaviourGraph behaviourGraph) : graph(std::move(behaviourGraph)) {
    activeBehaviour = *graph.behaviours.at(0);
    for (const auto& behaviour : graph.behaviours) {
        behaviour->OnStandingStill.Add(this, [this](const Ref<Character>& who) { OnStandingStill.Raise(who); });
        behaviour->OnMoving.Add(this, [this](const Ref<Character>& who) { OnMoving.Raise(who); });
    }
}

void CharacterFSM::TickFrame() {
    // The switch comes first, so a node just entered gets its first tick in the same call, after
    // its OnStart.
    activeBehaviour = activeBehaviour->GetNextBehaviour();
    activeBehaviour->TickFrame();
}

void CharacterFSM::TickPhysics() { activeBehaviour->TickPhysics(); }

}  // namespace fennick
