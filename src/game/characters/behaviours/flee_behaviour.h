#pragma once

#include "game/characters/behaviours/agent_behaviour.h"

namespace fennick {

/// Runs straight away from a chaser. It chooses its way only when it has run out of path.
class FleeBehaviour : public AgentBehaviour {
public:
    static constexpr int FAST_RUN_ANIMATION = 1;
    static constexpr int NORMAL_RUN_ANIMATION = 0;

    using AgentBehaviour::AgentBehaviour;

    Ref<Character> chaser;

    void OnStart() override;
    void TickFrame() override;
    void OnExit() override;

private:
    void Move() override;
};

}  // namespace fennick
