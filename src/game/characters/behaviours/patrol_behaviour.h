#pragma once

#include "game/characters/behaviours/agent_behaviour.h"

namespace fennick {

/// Strolls from one random place to the next, with a rest at each. An adult hears and sees farther as it goes on.
class PatrolBehaviour : public AgentBehaviour {
public:
    using AgentBehaviour::AgentBehaviour;

    /// Seconds; the longest rest, when rests are random.
    float RestTime = 0.5f;
    bool IsRandomRestTime = false;

    void OnStart() override;
    void TickFrame() override;
    void OnExit() override;

    bool IsResting() const;
    Vec3 GetRandomPosition() const;

private:
    static constexpr float kTravelling = -1;

    void Move() override;
    void Steer();

    /// The game time of the last arrival, or `kTravelling`.
    float reachDestinationTimeStamp = 0;
    float nextRestTime = 0;
};

/// Patrols without being drawn, and attacks what it meets.
class NotSeenBehaviour : public PatrolBehaviour {
public:
    using PatrolBehaviour::PatrolBehaviour;

    void OnStart() override;
    void TickFrame() override;
    void OnExit() override;
};

}  // namespace fennick
