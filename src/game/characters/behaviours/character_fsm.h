#pragma once

#include "base/event.h"
#include "game/characters/behaviours/behaviour_graphs.h"

namespace fennick {

/// A character's behaviour machine: a graph of behaviours, of which one runs.
class CharacterFSM : public Tracked {
public:
    /// Builds the graph that suits the character's role.
    explicit CharacterFSM(const Ref<Character>& character);
    explicit CharacterFSM(BehaviourGraph behaviourGraph);

    /// Both are raised on every step of movement, not only on a change.
    Event<Ref<Character>> OnStandingStill;
    Event<Ref<Character>> OnMoving;

    /// The player's is always a `ManualBehaviour`.
    Ref<CharacterBehaviour> activeBehaviour;

    /// Switches at most once, and then steps the active behaviour. It asks nothing about the character's state.
    /// During play it is called twice a frame, so whatever sums the frame time here runs at double speed.
    void TickFrame();
    void TickPhysics();

private:
    BehaviourGraph graph;
};

}  // namespace fennick
