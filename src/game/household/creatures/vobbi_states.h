#pragma once

#include "game/household/creatures/vobbi.h"
#include "game/household/family/resting_walk.h"

namespace fennick {

/// Base of a creature's states, none of which ends by itself.
class VobbiState : public BaseState<StateVobbi> {
public:
    VobbiState(StateVobbi key, Vobbi& owner) : BaseState(key), entity(owner) {}

    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    StateVobbi GetNextState() override { return StateKey; }

protected:
    /// On its own feet, the creature is moved by its agent and others pass through it. Otherwise it is a loose thing.
    void SetOnOwnFeet(bool isOn) const;

    Vobbi& entity;
};

/// Held, thrown or lying.
class VobbiIdleState : public VobbiState {
public:
    explicit VobbiIdleState(Vobbi& owner) : VobbiState(StateVobbi::IDLE, owner) {}

    void OnEnter() override { SetOnOwnFeet(false); }
};

/// Wanders round the place where it landed.
class VobbiPatrolState : public VobbiState {
public:
    explicit VobbiPatrolState(Vobbi& owner) : VobbiState(StateVobbi::RANDOM_PATROL, owner) {}

    void OnEnter() override;
    void OnUpdate() override;

private:
    static constexpr float kRestSeconds = 3;

    Vec3 DrawPoint() const;

    Vec3 defaultPos = kZero;
    RestingWalk walk{kRestSeconds};
};

/// Dances one of its dances, out of step with the others.
class VobbiDanceState : public VobbiState {
public:
    explicit VobbiDanceState(Vobbi& owner) : VobbiState(StateVobbi::DANCE, owner) {}

    void OnEnter() override;
    void OnExit() override;
};

}  // namespace fennick
