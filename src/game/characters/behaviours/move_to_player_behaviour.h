#pragma once

#include "game/characters/behaviours/agent_behaviour.h"

namespace fennick {

/// Heads for a spot beside the player, wherever the player is.
class MoveToPlayerBehaviour : public AgentBehaviour {
public:
    using AgentBehaviour::AgentBehaviour;

    /// Has come close to the player since it set out.
    bool CloseTrigger = false;

    void OnStart() override;
    void TickFrame() override;

    Vec3 GetPosition() const;

private:
    void Move() override;

    Ref<Character> player;
    /// From the player to the spot.
    Vec3 cacheDisplace = kZero;
};

}  // namespace fennick
