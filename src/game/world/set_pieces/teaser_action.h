#pragma once

#include <memory>

#include "base/enum.h"
#include "engine/tween/tween.h"
#include "game/shell/state/fsm.h"

namespace fennick {

class Teaser;

/// Runs the teaser's own machine, napping and taunting, while the level is in play.
class TeaserAction : public FSMAction {
public:
    NESTED_NAMED_ENUM(State, Sleeping, Taunt);

    TeaserAction(const Ref<FSMState>& owner, Teaser& teaser);
    ~TeaserAction() override;

    void OnEnter() override;
    void OnUpdate() override;

    int GetTeaserState() const { return teaserFsm.GetCurrentState(); }

private:
    Teaser& teaser;
    FSM teaserFsm{"Teaser"};
    std::unique_ptr<FSMAction> sleepAction;
    std::unique_ptr<FSMAction> tauntAction;
};

/// Down in the hole, safe, until the next chance to come out.
class SleepAction : public FSMAction {
public:
    SleepAction(const Ref<FSMState>& owner, Teaser& teaser);

    void OnEnter() override;
    void OnUpdate() override;

private:
    Teaser& teaser;
    float enterSleepTime = 0;
};

/// Out on the floor, pulling faces, and catchable, until it ducks back in.
class TauntAction : public FSMAction {
public:
    static constexpr int JumpDuration = 1;

    TauntAction(const Ref<FSMState>& owner, Teaser& teaser);

    void OnEnter() override;
    void OnUpdate() override;

private:
    void GoToHide();

    Teaser& teaser;
    float startTime = 0;
    Tween sequence;
    bool isStartedTaunting = false;
    /// How often it has set off for the hole in this taunt.
    int x = 0;
};

}  // namespace fennick
