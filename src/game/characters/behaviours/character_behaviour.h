#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"

namespace fennick {

class Character;
class Transition;

/// A node of a character's behaviour machine.
class CharacterBehaviour : public Tracked {
public:
    explicit CharacterBehaviour(const Ref<Character>& character);
    ~CharacterBehaviour() override;

    const Ref<Character> character;
    /// Tested in this order.
    std::vector<std::unique_ptr<Transition>> transitions;

    virtual void TickFrame() = 0;
    virtual void TickPhysics() {}
    /// On every entry, except when the machine begins in this node.
    virtual void OnStart() {}
    virtual void OnExit() {}

    /// Takes the first transition that holds and returns the node entered, or else this one.
    CharacterBehaviour& GetNextBehaviour();
};

}  // namespace fennick
