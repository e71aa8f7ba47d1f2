#pragma once

#include <map>
#include <string>

#include "game/shell/state/fsm_state.h"

namespace fennick {

/// A state machine whose states are keyed by numbers and hold lists of actions. Its owner drives the three ticks.
class FSM : public Tracked {
public:
    explicit FSM(std::string name) : name(std::move(name)) {}

    /// Empty when the id is taken.
    Ref<FSMState> AddState(int id);
    void Start(int stateId);
    /// Exits the current state and enters this one, even when they are the same.
    void ChangeToState(const Ref<FSMState>& state);

    void TickFrame() { RunPass(&FSMAction::OnUpdate); }
    void TickAfterFrame() { RunPass(&FSMAction::OnLateUpdate); }
    void TickPhysics() { RunPass(&FSMAction::OnFixedUpdate); }

    // These three need a current state.
    void SendEvent(int eventId);
    Ref<FSMState> ResolveTransition(int eventId) const { return currentState->GetTransition(eventId); }
    int GetCurrentState() const { return currentState->GetId(); }

    const std::string name;

private:
    using StateActionProcessor = void (FSMAction::*)();

    void RunPass(StateActionProcessor process);

    Ref<FSMState> currentState;
    std::map<int, FSMState> stateMap;
    bool exiting = false;
};

}  // namespace fennick
