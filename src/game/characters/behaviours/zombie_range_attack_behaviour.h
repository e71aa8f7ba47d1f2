#pragma once

#include "game/characters/behaviours/agent_behaviour.h"

namespace fennick {

/// A monster that fights from afar: it stands, turns toward its target and lets the weapon throw.
class ZombieRangeAttackBehaviour : public AgentBehaviour {
public:
    using AgentBehaviour::AgentBehaviour;

    void OnStart() override;
    void TickFrame() override;
    void OnExit() override;

    Ref<Character> Target;

private:
    void Move() override {}
};

}  // namespace fennick
