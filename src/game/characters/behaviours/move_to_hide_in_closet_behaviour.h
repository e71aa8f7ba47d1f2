#pragma once

#include "engine/tween/tween.h"
#include "game/characters/behaviours/agent_behaviour.h"

namespace fennick {

class ClosetController;

/// Runs to a free closet, jumps in, and stays there until the behaviour is left or someone opens the door.
class MoveToHideInClosetBehaviour : public AgentBehaviour {
public:
    using AgentBehaviour::AgentBehaviour;

    void OnStart() override;
    void TickFrame() override;
    void OnExit() override;

    /// The nearest free one. The level's first closet always competes, free or not.
    Ref<ClosetController> FindNearestCloset() const;

private:
    void Move() override;
    void JumpIn();
    void Settle();

    Ref<ClosetController> hideCloset;
    Tween jump;
    /// The wait for `Settle`.
    Tween hideProcess;
    /// On its way in.
    bool isClosing = false;
    /// Has had its go at hiding, even if it has been thrown out since.
    bool isHiding = false;
};

}  // namespace fennick
