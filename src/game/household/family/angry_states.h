#pragma once

#include "engine/tween/tween.h"
#include "game/household/family/human_state.h"

namespace fennick {

/// Runs after the pet until it is in reach or has got away.
class HumanChaseState : public HumanState {
public:
    explicit HumanChaseState(Human& owner) : HumanState(Key::Chase, owner) {}

    void OnEnter() override;
    void OnExit() override { Feel(HumanEmotion::DEFAULT); }
    void OnUpdate() override;
    Key GetNextState() override;

private:
    void RefreshPath();

    Ref<SceneObject> chaseTarget;
    bool isTargetReached = false;
    /// Seconds of this chase that the target has spent out of range.
    float chaseTimer = 0;
    float chaseScanTimer = 0;
};

/// Turns to the pet, and catches it if it is still near by then.
class HumanAttackState : public HumanState {
public:
    explicit HumanAttackState(Human& owner) : HumanState(Key::Attack, owner) {}

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override { agent.SetStopped(true); }
    Key GetNextState() override { return isAttackDone ? human.GetFallbackState() : StateKey; }
    bool HasCaught() const { return hasCaught; }

private:
    void TurnToTarget();
    bool ScanTargetInRage() const;
    void Attack();
    void Catch();
    void Slap();
    void Finish();

    Ref<SceneObject> chaseTarget;
    bool isAttackDone = false;
    bool hasCaught = false;
    Tween turn;
};

/// Burns or sizzles for a moment, and then blames the pet.
class HumanAccidentState : public HumanState {
public:
    explicit HumanAccidentState(Human& owner) : HumanState(Key::Accident, owner) {}

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    Key GetNextState() override { return isElectrocuting ? StateKey : Key::Chase; }

private:
    bool isElectrocuting = false;
    float currentTimer = 0;
};

}  // namespace fennick
