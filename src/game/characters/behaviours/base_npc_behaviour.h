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
    Vec3 GetOwnPosition() const;
    void SetRunning(bool isRunning) const;
    void CollectPickups() const;
    /// Lets the weapon, if there is one, attack by its own rules.
    void UpdateWeapon() const;
};

}  // namespace fennick
