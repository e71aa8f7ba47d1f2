#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"
#include "game/shell/state/base_state.h"
#include "game/shell/state/raised_flag.h"

namespace fennick {

/// A state machine keyed by an enumeration. The deriving component fills `States`, sets `currentState` and enters it,
/// and from then on calls `UpdateState` in every frame.
template <class T>
class StateManager : public Component {
public:
    virtual void UpdateState() {
        if (!IsFunctioning) return;
        const int transitionsBefore = transitionCount;
        const T next = currentState->GetNextState();
        if (IsTransitioningState || transitionCount != transitionsBefore) return;
        if (next == currentState->StateKey) {
            currentState->OnUpdate();
        } else {
            TransitionToState(next);
        }
    }

    void TransitionToState(T stateKey) {
        if (!ContainState(stateKey)) throw Error("there is no state {}", static_cast<int>(stateKey));
        const RaisedFlag whileChanging(IsTransitioningState);
        ++transitionCount;
        if (currentState) currentState->OnExit();
        currentState = *States.at(stateKey);
        currentState->OnEnter();
    }

    bool ContainState(T stateKey) const { return States.contains(stateKey); }
    Ref<BaseState<T>> GetCurrentState() const { return currentState; }

    bool IsFunctioning = false;

protected:
    std::map<T, std::unique_ptr<BaseState<T>>> States;
    Ref<BaseState<T>> currentState;
    bool IsTransitioningState = false;

private:
    /// Tells a step that a whole transition has come and gone inside it.
    int transitionCount = 0;
};

}  // namespace fennick
