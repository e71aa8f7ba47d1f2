#pragma once

#include <optional>

#include "game/household/family/human_state.h"
#include "game/household/family/resting_walk.h"

namespace fennick {

class RoomActivitySpot;

/// Walks about the member's own room.
class HumanPatrolState : public HumanState {
public:
    explicit HumanPatrolState(Human& owner, float restSeconds = 1, Key key = Key::Patrol)
        : HumanState(key, owner), walk(restSeconds) {}

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    Key GetNextState() override { return ChaseIfProvoked(); }
    bool IsResting() const { return walk.IsResting(); }

private:
    virtual Vec3 DrawPoint() const;

    RestingWalk walk;
};

/// Walks from room to room.
class WoodmanPatrolState : public HumanPatrolState {
public:
    explicit WoodmanPatrolState(Human& owner) : HumanPatrolState(owner, kRestSeconds) {}

private:
    static constexpr float kRestSeconds = 2;

    Vec3 DrawPoint() const override;
};

/// Wanders without a rest, and takes no notice of the pet.
class HumanTriggeredState : public HumanPatrolState {
public:
    explicit HumanTriggeredState(Human& owner) : HumanPatrolState(owner, 0, Key::Triggered) {}

    Key GetNextState() override { return StateKey; }
};

/// Goes from one of the room's activities to another.
class HumanDoActivityState : public HumanState {
public:
    explicit HumanDoActivityState(Human& owner) : HumanState(Key::DoActivity, owner) {}

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    Key GetNextState() override { return ChaseIfProvoked(); }

private:
    Ref<RoomActivitySpot> DrawSpot() const;
    void StartNewAct();
    void WaitStartNewAct();
    void CleanUp();

    Ref<RoomActivitySpot> currentActivity;
    std::optional<float> newActTime;
};

}  // namespace fennick
