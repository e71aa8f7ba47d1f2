#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/shell/state/fsm_action.h"

namespace fennick {

/// A barrier that holds back the monsters while a countdown runs, and a trigger that a player must not touch.
class ZombieDisabler : public Component {
public:
    /// Puts the barrier on the default layer, where it blocks, for as long as its state lasts.
    class ObstacleHandler : public FSMAction {
    public:
        ObstacleHandler(const Ref<FSMState>& owner, const Owner& builder, Ref<Collider> blocker, LayerMask blockerMask);

        void OnEnter() override;
        void OnExit() override;

    private:
        Ref<Collider> blocker;
        LayerMask blockerMask;
    };

    static void Describe(Schema<ZombieDisabler>& schema);

    Ref<Collider> blocker;
    /// The one layer where the barrier rests between countdowns.
    LayerMask blockerMask;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerBegin(Collider& other) override;

    std::unique_ptr<ObstacleHandler> preStartAction;
    std::unique_ptr<ObstacleHandler> reviveAction;
};

}  // namespace fennick
