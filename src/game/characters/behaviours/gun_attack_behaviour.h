#pragma once

#include "engine/scene/sequence.h"
#include "game/characters/behaviours/agent_behaviour.h"

namespace fennick {

class RaycastWeapon;

/// A gunner that stands and shoots: after a moment to react it stops, turns toward its target and lets the weapon fire.
class GunAttackBehaviour : public AgentBehaviour {
public:
    explicit GunAttackBehaviour(const Ref<Character>& character);

    void OnStart() override;
    void TickFrame() override;
    void OnExit() override;

    Ref<Character> Target;

    /// The weapon in the slot, when it is a gun.
    RaycastWeapon* GetGun() const;

private:
    void Move() override {}
    /// Runs on the character, which may outlive this machine.
    static Sequence StartAttack(Ref<NavAgent> agent, float reactTime);

    /// Seconds before aiming and firing begin, drawn once.
    float reactTime = 1;
    float currentTime = 0;
};

}  // namespace fennick
