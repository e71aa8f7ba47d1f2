#pragma once

#include "base/event.h"
#include "base/math.h"
#include "game/characters/behaviours/character_behaviour.h"

namespace fennick {

/// Base of every concrete behaviour, the player's included.
class BaseNPCBehaviour : public CharacterBehaviour {
public:
    using CharacterBehaviour::CharacterBehaviour;

    Event<Ref<Character>> OnStandingStill;
    Event<Ref<Character>> OnMoving;

    void TickFrame() override {}

    /// Raises one of the two events, and starts or stops the run animation.
    void SetMovingState(bool isMoving);

protected:
    /// A frozen character keeps its right to move, but must not use it.
    bool IsFreeToMove() const;
    Vec3 GetOwnPosition() const;
    void SetRunning(bool isRunning) const;
    void CollectPickups() const;
    /// Lets the weapon, if there is one, attack by its own rules.
    void UpdateWeapon() const;
};

/// Stays where it is, and takes the pickups in reach.
class IdleBehaviour : public BaseNPCBehaviour {
public:
    using BaseNPCBehaviour::BaseNPCBehaviour;

    void TickFrame() override { CollectPickups(); }
};

}  // namespace fennick
