#pragma once

#include "engine/navigation/nav_agent.h"
#include "game/household/family/ai_controller.h"
#include "game/household/family/human.h"

namespace fennick {

/// Base of a family member's states. By itself it does nothing, and stays.
class HumanState : public BaseState<Human::BehaviorState> {
public:
    using Key = Human::BehaviorState;

    HumanState(Key key, Human& owner) : BaseState(key), human(owner), context(*owner.context), agent(*context.agent) {}

    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    Key GetNextState() override { return StateKey; }

protected:
    void Feel(HumanEmotion emotion) const { context.humanRelated->currentEmotion = emotion; }
    void FaceTheWay() const {
        agent.turningSpeed = context.dataRole->turningSpeed;
        agent.drivesRotation = true;
    }
    Key ChaseIfProvoked() const {
        return context.chaseTarget && human.ContainState(Key::Chase) ? Key::Chase : StateKey;
    }

    // These are all on the member's own object, and so last as long as the state.
    Human& human;
    AiController& context;
    NavAgent& agent;
};

/// Leaves the member to whoever has put it in this state.
class BlankState : public HumanState {
public:
    explicit BlankState(Human& owner) : HumanState(Key::Blank, owner) {}
};

}  // namespace fennick
