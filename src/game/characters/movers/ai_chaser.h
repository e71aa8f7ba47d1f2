#pragma once

#include "game/characters/behaviours/chase_aim.h"
#include "game/characters/movers/ai_mover.h"

namespace fennick {

/// Runs after its target, a little faster than it walks, and stops where the target is at the reach of its cone.
class AIChaser : public AIMover, public ChaseAim {
public:
    using AIMover::AIMover;

    void Move() override;
    Vec3 GetNextPosition() override;
    /// Hands the turning back to the agent, or the next mover would walk on facing wherever the chase ended.
    void OnExit() override;

    /// Short of the target, on the near side, by the reach of the vision cone.
    Vec3 GetPosition() const;

protected:
    void Run();
    /// Close up the chaser turns itself to face the target; farther off the agent turns it along the path.
    virtual void HandleRotation(Vec3 targetPosition);
    void TurnTowards(Vec3 targetPosition);
};

/// A chaser that shoots from afar, and so always faces its target itself.
class AIRangeChaser : public AIChaser {
public:
    using AIChaser::AIChaser;

    void Move() override;

private:
    void HandleRotation(Vec3 targetPosition) override;
};

}  // namespace fennick
