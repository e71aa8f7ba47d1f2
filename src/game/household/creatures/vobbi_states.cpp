/*
 * Gives each creature state its body and animation. SetOnOwnFeet hands movement either to the
 * agent or to physics, and each state calls it on entry, so none relies on what the last one left.
 */
#include "game/household/creatures/vobbi_states.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "game/house/persistence/brisel_helper.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/household/objects/vobbi_object.h"

namespace fennick {

using namespace BriselStringHelper;

// The three switches belong together: with a body that is not kinematic, physics and the agent
// would both move the creature.
void VobbiState::SetOnOwnFeet(bool isOn) const {
    entity.vobbiObject->naturalCollider->SetTrigger(isOn);
    entity.ToggleNavMeshControl(isOn);
    entity.vobbiObject->rigidbody->SetKinematic(isOn);
}

void VobbiPatrolState::OnEnter() {
    defaultPos = entity.GetPosition();
    walk.Begin();
    SetOnOwnFeet(true);
}

void VobbiPatrolState::OnUpdate() {
    constexpr float kWalkSpeed = 2;
    walk.Update(*entity.agent, kWalkSpeed, [this] { return DrawPoint(); });
}

// Draws a point 4 to 5 units from where the patrol began, not from the present position, so the
// creature does not drift away. Without navigable ground within 20 units, the raw point is used.
Vec3 VobbiPatrolState::DrawPoint() const {
    constexpr float kRange = 5, kMeshSearchDistance = 20;
    const float reach = Random::Range(kRange - 1, kRange);
    const Vec3 drawn = BriselHelper::GetPointAroundCircle(defaultPos, reach, Random::Value());
    return Navigation::FindNearestPoint(drawn, kMeshSearchDistance).value_or(drawn);
}

void VobbiDanceState::OnEnter() {
    constexpr int kDances = 2;
    constexpr float kLatestStart = 0.5f;
    SetOnOwnFeet(false);
    entity.animator->SetTrigger(ANIM_PARAM_ISDANCE);
    entity.animator->SetInt(ANIM_PARAM_DANCEFACTOR, Random::Range(0, kDances));
    entity.animator->SetFloat(ANIM_PARAM_DANCEOFFSET, Random::Range(0.f, kLatestStart));
}

// The other states set no trigger on entry, so the dance must end its own animation.
void VobbiDanceState::OnExit() { entity.animator->SetTrigger(ANIM_PARAM_ISIDLE); }

}  // namespace fennick
