#pragma once

#include "game/characters/behaviours/base_npc_behaviour.h"

namespace fennick {

class NavAgent;

/// Base of the behaviours that walk a bot over the navigation mesh.
class AgentBehaviour : public BaseNPCBehaviour {
public:
    explicit AgentBehaviour(const Ref<Character>& character);

protected:
    /// Calls `Move`, unless something holds the character where it is.
    void MoveIfAble();
    /// Releases the agent, to go at this speed.
    void Walk(float speed) const;
    /// Has the agent turn the character along its path, as fast as the role turns.
    void FaceAlongPath() const;
    /// Turns the character itself towards a target, as fast as the role turns, for a bot that aims as it attacks.
    /// Nothing turns while there is no target.
    void TurnTowards(const Ref<Character>& target) const;
    bool HasArrived() const;
    /// Whether a closet or a hiding spot at this place is near enough to be used now.
    bool CanReach(Vec3 place) const;
    /// For a character that may have nowhere left to go, so that it does not run on the spot.
    void StopRunningIfHalted() const;
    /// Gives back the right to move, with no path.
    void RestoreMovement() const;

    /// The animator's "Skill" parameter, which picks the style of running.
    int GetSkillAnimation() const;
    void SetSkillAnimation(int value) const;

    const Ref<NavAgent> agent;

private:
    virtual void Move() = 0;
};

}  // namespace fennick
