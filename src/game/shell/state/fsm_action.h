#pragma once

#include "base/ref.h"

namespace fennick {

class FSMState;

/// One piece of what a state does. Whoever builds it keeps it; a state drops an action that has ended.
class FSMAction : public Tracked {
public:
    explicit FSMAction(const Ref<FSMState>& owner) : owner(owner), builder(GetLifeline()) {}
    /// For an action of a scene object: it ends as soon as `builder` does.
    FSMAction(const Ref<FSMState>& owner, const Owner& builder) : owner(owner), builder(builder.lifeline) {}

    const Ref<FSMState>& GetOwner() const { return owner; }
    bool HasEnded() const { return !builder.IsAlive(); }

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    /// Must not change the machine's state.
    virtual void OnExit() {}

private:
    Ref<FSMState> owner;
    Lifeline builder;
};

}  // namespace fennick
