#pragma once

#include <map>
#include <vector>

#include "game/shell/state/fsm_action.h"

namespace fennick {

class FSM;

/// A state of an `FSM`: its actions in order, and where each event leads.
class FSMState : public Tracked {
public:
    FSMState(int id, FSM& owner) : id(id), owner(owner) {}

    int GetId() const { return id; }

    void AddTransition(int eventId, const Ref<FSMState>& destinationState);
    Ref<FSMState> GetTransition(int eventId) const;
    /// Follows the transition of the machine's current state, which need not be this one.
    void SendEvent(int eventId);

    void AddAction(const Ref<FSMAction>& action);
    bool RemoveAction(const Ref<FSMAction>& action);
    const std::vector<Ref<FSMAction>>& GetActions() const { return actions; }

private:
    friend class FSM;

    int id;
    FSM& owner;
    std::map<int, Ref<FSMState>> transitionMap;
    std::vector<Ref<FSMAction>> actions;
};

}  // namespace fennick
