#pragma once

#include "game/characters/behaviours/agent_behaviour.h"

namespace fennick {

class ClosetController;

/// Walks to a closet that it has not tried yet and opens it, which throws out whoever is inside.
class MoveToOpenClosetBehaviour : public AgentBehaviour {
public:
    using AgentBehaviour::AgentBehaviour;

    /// Has opened the closet.
    bool IsReach = false;
    /// The visit is over, or there was no closet near enough.
    bool IsFinish = false;

    void OnStart() override;
    void TickFrame() override;
    void OnExit() override;

    /// The nearest untried one on this floor. The level's first closet always competes, tried or not, on any floor.
    Ref<ClosetController> FindNearestCloset() const;

private:
    void Move() override;
    void LookInside();

    Ref<ClosetController> findCloset;
    std::vector<Ref<ClosetController>> traversedClosets;
};

}  // namespace fennick
