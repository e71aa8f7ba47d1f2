#pragma once

#include "base/enum.h"
#include "game/household/family/resting_walk.h"
#include "game/shell/state/state_manager.h"

namespace fennick {

class NavAgent;

/// The robot vacuum's body: what drives it and how fast.
class Vacuum : public Component {
public:
    static void Describe(Schema<Vacuum>& schema);

    Ref<NavAgent> agent;
    float speed = 5;
};

NAMED_ENUM(StateVacuum, Patrol, Idle);

/// Drives the vacuum. It only ever patrols: from one room of the house to another, with a short stop at each.
class VacuumFSM : public StateManager<StateVacuum> {
public:
    using StateVacuum = fennick::StateVacuum;

    static void Describe(Schema<VacuumFSM>& schema);

    void ChangeState(StateVacuum state) { TransitionToState(state); }

    Ref<Vacuum> vacuum;

private:
    void OnFirstFrame() override;
    void OnFrame() override { UpdateState(); }
    void InitializeStates();
};

/// Base of the vacuum's states, none of which ends by itself.
class VacuumState : public BaseState<StateVacuum> {
public:
    VacuumState(StateVacuum key, VacuumFSM& owner) : BaseState(key), vacuumFsm(owner) {}

    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    StateVacuum GetNextState() override { return StateKey; }

protected:
    VacuumFSM& vacuumFsm;
};

/// Heads for a point anywhere in the house, rests a second there, and heads off again.
class VacuumPatrol : public VacuumState {
public:
    explicit VacuumPatrol(VacuumFSM& owner);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    static constexpr float RestTime = 1;

    NavAgent& agent;
    RestingWalk walk{RestTime};
};

/// A vacuum at a standstill. The driver never goes there.
class VaccuumIdle : public VacuumState {
public:
    explicit VaccuumIdle(VacuumFSM& owner) : VacuumState(StateVacuum::Idle, owner) {}
};

}  // namespace fennick
