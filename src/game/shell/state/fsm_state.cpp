/*
 * Keeps a state's transitions and its actions, which run in the order they were added. A repeated
 * event or action is logged and the earlier entry stays as it was.
 */
#include "game/shell/state/fsm_state.h"

#include <algorithm>

#include "base/log.h"
#include "game/shell/state/fsm.h"

namespace fennick {

void FSMState::AddTransition(int eventId, const Ref<FSMState>& destinationState) {
    if (!transitionMap.emplace(eventId, destinationState).second) {
        Log::Error("state {0} already contains transition for {1}", id, eventId);
    }
}

// Empty for an event without a transition, which the machine then reports as a warning.
Ref<FSMState> FSMState::GetTransition(int eventId) const {
    const auto found = transitionMap.find(eventId);
    return found == transitionMap.end() ? nullptr : found->second;
}

void FSMState::SendEvent(int eventId) { owner.SendEvent(eventId); }

void FSMState::AddAction(const Ref<FSMAction>& action) {
    const FSMAction& added = *action;
    if (std::ranges::count(actions, action) > 0) {
        Log::Warning("This state already contains {}", TypeName(typeid(added)));
        return;
    }
    // A warning only: the action is still added and runs with this state.
    if (added.GetOwner() != this) Log::Warning("This state doesn't own {}", TypeName(typeid(added)));
    actions.push_back(action);
}

bool FSMState::RemoveAction(const Ref<FSMAction>& action) { return action && std::erase(actions, action) > 0; }

}  // namespace fennick
