#pragma once

#include "base/enum.h"
#include "game/shell/state/state_manager.h"

namespace fennick {

class AiController;

NAMED_ENUM(HumanBehaviorState, Patrol, Chase, Attack, Accident, DoActivity, Blank, Triggered);

/// A family member's behaviour. Each kind of member adds its own states to the three that all of them have.
class Human : public StateManager<HumanBehaviorState> {
public:
    using BehaviorState = HumanBehaviorState;

    static void Describe(Schema<Human>& schema);

    void ChangeState(BehaviorState newState);
    /// False before the first frame.
    bool IsInState(BehaviorState state) const { return currentState && currentState->StateKey == state; }
    bool IsChasing() const { return IsInState(BehaviorState::Chase) || IsInState(BehaviorState::Attack); }
    /// Turning to the pet to catch it, before the catch has begun.
    bool IsAboutToCatch() const;
    /// What the member does when nothing is going on.
    BehaviorState GetFallbackState() const;
    void HoldTool(const Ref<SceneObject>& tool, bool isLeftHand);

    Ref<AiController> context;
    /// For the voice and the marks that tell the player what the member is up to.
    Event<> onChaseBegin;
    Event<> onCatch;
    Event<> onSlap;
    /// The member has gone back to its own affairs.
    Event<> onCalm;

protected:
    template <class... State>
    void Register() {
        (AddState(std::make_unique<State>(*this)), ...);
    }
    void StartIn(BehaviorState state);

private:
    void OnFirstFrame() override;
    void OnFrame() override { UpdateState(); }
    void OnAfterFrame() override { UpdateAnimation(); }

    virtual void InitializeState() {}
    void AddState(std::unique_ptr<BaseState<BehaviorState>> state);
    void UpdateAnimation();

    Ref<SceneObject> RHandPosition;
    Ref<SceneObject> LHandPosition;
};

/// Walks about its own room, and chases the pet.
class Prowler : public Human {
    void InitializeState() override;
};

/// Crawls about its own room, and chases no one.
class Baby : public Human {
    void InitializeState() override;
};

/// Goes from one of its room's activities to the next, and chases the pet.
class Granny : public Human {
    void InitializeState() override;
};

/// Walks about the whole house, and chases the pet.
class Woodman : public Human {
    void InitializeState() override;
};

}  // namespace fennick
