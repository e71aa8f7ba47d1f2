/*
 * Sets up a small creature and the data that describes it. InitializeStates builds the three
 * states and enters the first; later changes come through ChangeState. The states switch the
 * agent's control on and off, while OnAfterFrame derives the walking animation from the current
 * state and the agent's real speed.
 */
#include "game/household/creatures/vobbi.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/household/creatures/vobbi_states.h"
#include "game/household/objects/vobbi_object.h"

namespace fennick {

CONTENT_TYPE(D_Vobbi);
CONTENT_TYPE(Vobbi);

void D_Vobbi::Describe(Schema<D_Vobbi>& schema) {
    schema.Required("name", &D_Vobbi::name);
    schema.Field("textWhenAcquired", &D_Vobbi::textWhenAcquired);
    schema.Field("primaryColor", &D_Vobbi::primaryColor);
    schema.Field("boosterDes", &D_Vobbi::boosterDes);
    schema.Field("icon", &D_Vobbi::icon);
}

void Vobbi::Describe(Schema<Vobbi>& schema) {
    schema.Field("startState", &Vobbi::startState);
    schema.Required("agent", &Vobbi::agent);
    schema.Required("animator", &Vobbi::animator);
    schema.Required("vobbiObject", &Vobbi::vobbiObject);
    schema.Required("dataVobbi", &Vobbi::dataVobbi);
}

void Vobbi::InitializeStates(bool isCustomStartState, StateVobbi customStartState) {
    // A repeated call keeps the states that are already in the map, but still enters the start
    // state anew.
    States.try_emplace(StateVobbi::IDLE, std::make_unique<VobbiIdleState>(*this));
    States.try_emplace(StateVobbi::RANDOM_PATROL, std::make_unique<VobbiPatrolState>(*this));
    States.try_emplace(StateVobbi::DANCE, std::make_unique<VobbiDanceState>(*this));
    IsFunctioning = true;
    TransitionToState(isCustomStartState ? customStartState : startState);
}

void Vobbi::ChangeState(StateVobbi state) { TransitionToState(state); }

void Vobbi::ToggleNavMeshControl(bool isOn) {
    agent->drivesPosition = isOn;
    agent->drivesRotation = isOn;
}

void Vobbi::OnAfterFrame() {
    constexpr float kSlowestWalk = 0.1f;
    // There is no state before InitializeStates. A dance drives the animator by its own
    // parameters, so the walking flag is left alone.
    if (!currentState || currentState->StateKey == StateVobbi::DANCE) return;
    // Patrolling alone is not enough: the creature also rests between walks, and at a speed of
    // 0.05, below the limit of 0.1, it counts as standing.
    const bool isWalking = currentState->StateKey == StateVobbi::RANDOM_PATROL && !agent->IsStopped() &&
                           length(agent->GetVelocity()) > kSlowestWalk;
    animator->SetBool(BriselStringHelper::ANIM_PARAM_ISMOVING, isWalking);
}

}  // namespace fennick
