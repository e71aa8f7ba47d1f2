#pragma once

#include "base/ref.h"

namespace fennick {

/// A state of a `StateManager`, which names its own successor in every frame.
template <class T>
class BaseState : public Tracked {
public:
    explicit BaseState(T key) : StateKey(key) {}

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnUpdate() = 0;
    /// The machine never calls this; an owner that needs it does.
    virtual void OnLateUpdate() = 0;
    virtual T GetNextState() = 0;

    const T StateKey;
};

}  // namespace fennick
