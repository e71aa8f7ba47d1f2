#pragma once

#include <memory>

#include "base/enum.h"
#include "game/shell/state/fsm.h"

namespace fennick {

class Ambusher;
class Character;

/// Runs the ambusher's own machine while the level is in play, and sends it into hiding when play stops.
class AmbusherAction : public FSMAction {
public:
    NESTED_NAMED_ENUM(State, Checking, Ambushing, Attacking);

    AmbusherAction(const Ref<FSMState>& owner, Ambusher& ambusher);
    ~AmbusherAction() override;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    int GetAmbusherState() const { return ambusherFsm.GetCurrentState(); }

private:
    Ambusher& ambusher;
    FSM ambusherFsm{"ambusher"};
    std::unique_ptr<FSMAction> checkAction;
    std::unique_ptr<FSMAction> ambushAction;
    std::unique_ptr<FSMAction> attackAction;
};

/// Peeking out of the hole and looking round, safe behind its barrier.
class CheckAction : public FSMAction {
public:
    CheckAction(const Ref<FSMState>& owner, Ambusher& ambusher);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Ambusher& ambusher;
    float startTime = 0;
    /// Degrees of yaw that it turns to.
    float facingDirection = 0;
    bool isFoundTarget = false;
    bool isCheering = false;
};

/// Down in the hole, waiting for someone to step close.
class AmbushAction : public FSMAction {
public:
    AmbushAction(const Ref<FSMState>& owner, Ambusher& ambusher);

    void OnEnter() override;
    void OnUpdate() override;

private:
    Ambusher& ambusher;
    float startTime = 0;
    Ref<Character> target;
    bool isLanded = false;
};

/// Out of the hole with one blow, and catchable once it has landed.
class AttackAction : public FSMAction {
public:
    AttackAction(const Ref<FSMState>& owner, Ambusher& ambusher);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Ambusher& ambusher;
    float startTime = 0;
    bool hasNotAttacked = true;
};

}  // namespace fennick
