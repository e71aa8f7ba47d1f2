#pragma once

#include <string>

#include "base/color.h"
#include "base/enum.h"
#include "engine/scene/assets.h"
#include "game/shell/state/state_manager.h"

namespace fennick {

class Animator;
class NavAgent;
class Texture;
class VobbiObject;

/// Describes one collectible creature.
class D_Vobbi : public DataAsset {
public:
    static void Describe(Schema<D_Vobbi>& schema);

    std::string textWhenAcquired;
    /// Part of the save's key.
    std::string name;
    Color primaryColor;
    std::string boosterDes;
    Ref<Texture> icon;
};

NAMED_ENUM(StateVobbi, IDLE, RANDOM_PATROL, DANCE);

/// A small creature that lies about, wanders or dances. It changes its state only when told to.
class Vobbi : public StateManager<StateVobbi> {
public:
    static void Describe(Schema<Vobbi>& schema);

    /// Brings the creature to life. Until then it does nothing.
    void InitializeStates(bool isCustomStartState = false, StateVobbi customStartState = StateVobbi::IDLE);
    void ChangeState(StateVobbi state);
    /// When off, physics and tweens move the creature in the agent's place.
    void ToggleNavMeshControl(bool isOn);

    StateVobbi startState = StateVobbi::IDLE;
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<VobbiObject> vobbiObject;
    Ref<D_Vobbi> dataVobbi;

private:
    void OnFrame() override { UpdateState(); }
    void OnAfterFrame() override;
};

}  // namespace fennick
