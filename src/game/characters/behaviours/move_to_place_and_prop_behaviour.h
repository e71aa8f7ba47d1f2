#pragma once

#include "game/characters/behaviours/agent_behaviour.h"

namespace fennick {

class SceneObject;

/// Runs to the nearest spot where a prop may stand, hops on to it, and passes for one.
class MoveToPlaceAndPropBehaviour : public AgentBehaviour {
public:
    /// It sets out at once, whichever behaviour then follows the path.
    explicit MoveToPlaceAndPropBehaviour(const Ref<Character>& character);

    void OnStart() override;
    void TickFrame() override;
    void OnExit() override;

    /// Whether or not someone is there already.
    Ref<SceneObject> FindNearestPropPosition() const;

private:
    void Move() override;
    void Steer();
    void HopOn();
    void Disguise();

    Ref<SceneObject> propPosition;
    bool isHiding = false;
};

}  // namespace fennick
