#pragma once

#include <memory>
#include <vector>

#include "game/characters/control/i_movable.h"
#include "game/characters/control/move_behaviour.h"

namespace fennick {

/// The nodes of one mover machine.
struct MoverGraph {
    /// The machine begins in the first, and passes on the moving events of all.
    std::vector<std::unique_ptr<MoveBehaviour>> moveBehaviours;
    /// Nodes that only a transition knows of.
    std::vector<std::unique_ptr<MoveBehaviour>> unlisted;
};

/// A movement-only machine: a graph of movers chosen by the character's role, of which one takes a step on each `Move`.
class MoverFSM : public IMovable, public Tracked {
public:
    explicit MoverFSM(const Ref<Character>& character);
    /// Over a graph of the caller's own.
    MoverFSM(const Ref<Character>& character, MoverGraph moverGraph);

    const Ref<Character> character;
    Ref<MoveBehaviour> activeMoveBehaviour;

    /// Switches at most once, and then steps the active mover.
    void Move() override;

    const std::vector<std::unique_ptr<MoveBehaviour>>& GetNodes() const { return graph.moveBehaviours; }

    static MoverGraph GetMoveBehaviours(const Ref<Character>& character);
    /// The player steers itself, unless it is a monster in a level that is not played as one.
    static MoverGraph GetMoveBehaviorsForPlayer(const Ref<Character>& character);
    /// Wanders, and chases whoever it notices.
    static MoverGraph GetMoveBehavioursForEvil(const Ref<Character>& character);
    /// As the evil graph, with a chaser that shoots from afar.
    static MoverGraph GetMoveBehavioursForRangeEvil(const Ref<Character>& character);
    /// Wanders, and goes for a weapon that it sees lying near.
    static MoverGraph GetMoveBehavioursForHuman(const Ref<Character>& character);

private:
    MoverGraph graph;
};

/// A mover machine that wanders, attacks what its weapon finds, and walks over to the player once it is near.
class CyclopsMover : public MoverFSM {
public:
    explicit CyclopsMover(const Ref<Character>& character);

    static MoverGraph GetMoveBehaviours(const Ref<Character>& character);
};

}  // namespace fennick
