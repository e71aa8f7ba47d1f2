#pragma once

#include "game/characters/behaviours/agent_behaviour.h"
#include "game/characters/behaviours/chase_aim.h"

namespace fennick {

/// Runs after a target with the weapon at the ready, once it has had a moment to react.
class ChaseBehaviour : public AgentBehaviour, public ChaseAim {
public:
    using AgentBehaviour::AgentBehaviour;

    void OnStart() override;
    void TickFrame() override;
    void OnExit() override;

    /// Where to run: short of the target by the reach of the drawn cone, so right up to it while none is drawn.
    Vec3 GetPosition() const;

private:
    /// Seconds.
    static constexpr float reactTime = 1;

    void StartChase();
    void Move() override;
    void HandleRotation(Vec3 targetPosition);

    /// The share of speed gained. It comes with the first chase, and stays.
    float ultiSpeed = 0;
    /// Seconds since this chase began.
    float currentTime = 0;
};

}  // namespace fennick
