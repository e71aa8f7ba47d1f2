/*
 * Moves a machine from state to state and runs the actions of the current one. An event is
 * resolved by the current state, and the change runs the old state's exit actions, then the new
 * one's enter actions. These and the ticks share one pass, which stops once the current state is
 * no longer the one it began with.
 */
#include "game/shell/state/fsm.h"

#include "base/log.h"
#include "game/shell/state/raised_flag.h"

namespace fennick {

// A map never moves its elements, so references to earlier states hold while more are added.
Ref<FSMState> FSM::AddState(int id) {
    const auto [entry, added] = stateMap.try_emplace(id, id, *this);
    if (added) return entry->second;
    Log::Warning("The FSM already contains: {}", id);
    return nullptr;
}

void FSM::Start(int stateId) {
    if (const auto found = stateMap.find(stateId); found != stateMap.end()) {
        ChangeToState(found->second);
    } else {
        Log::Warning("The FSM doesn't contain: {}", stateId);
    }
}

void FSM::ChangeToState(const Ref<FSMState>& state) {
    FSMState& next = *state;
    if (exiting) {
        Log::Error("State cannont be changed on exit of the specified state");
        return;
    }
    {
        // Raised for the exit pass alone: a change requested by an exit action is refused, while
        // one requested by an enter action runs nested.
        const RaisedFlag whileExiting(exiting);
        RunPass(&FSMAction::OnExit);
    }
    currentState = next;
    RunPass(&FSMAction::OnEnter);
}

void FSM::SendEvent(int eventId) {
    if (const Ref<FSMState> destination = ResolveTransition(eventId)) {
        ChangeToState(destination);
    } else {
        Log::Warning("The current state {0} of FSM {1} has no transition for event {2}", GetCurrentState(), name,
                     eventId);
    }
}

void FSM::RunPass(StateActionProcessor process) {
    const Ref<FSMState> state = currentState;
    if (!state) return;
    // An action may add or remove actions, change the state or end the machine, so each turn looks again.
    for (size_t index = 0; state && currentState == state && index < state->actions.size();) {
        FSMAction* const action = state->actions[index].Get();
        if (!action || action->HasEnded()) {
            // The index stays put, because the next action slides into the freed place.
            state->actions.erase(state->actions.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            (action->*process)();
            ++index;
        }
    }
}

}  // namespace fennick
