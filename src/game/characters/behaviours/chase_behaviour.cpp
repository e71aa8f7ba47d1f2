/*
 * Drives a chase: a pause to react, then a run at the target with the weapon and pickups served on
 * each tick. OnStart zeroes the clock that TickFrame checks, and schedules the speed bonus that
 * Move reads. Until the pause is over, TickFrame returns before it moves or fires.
 */
#include "game/characters/behaviours/chase_behaviour.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/delayed_call.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/role_data.h"

namespace fennick {
namespace {

// Values of the animator's "Skill" for one who has made a capture before.
constexpr int kChasingSkill = 1;
constexpr int kEmptyHandedSkill = 3;

}  // namespace

void ChaseAim::Aim(const Ref<Character>& target) {
    Target = target;
    StartTime = Time::GetGameTime();
}

void ChaseBehaviour::OnStart() {
    currentTime = 0;
    StartChase();
    // Only the empty-handed value is swapped for the chasing one, and OnExit swaps it back. Any
    // other skill value passes through the chase unchanged.
    if (GetSkillAnimation() == kEmptyHandedSkill) SetSkillAnimation(kChasingSkill);
    if (agent->IsStopped()) SetRunning(false);
}

void ChaseBehaviour::StartChase() {
    CallAfter(this, reactTime, [this, bonus = character->dataRole->ultiSpeed] { ultiSpeed = bonus; });
}

void ChaseBehaviour::TickFrame() {
    currentTime += Time::GetDelta();
    if (currentTime < reactTime) return;
    MoveIfAble();
    UpdateWeapon();
    CollectPickups();
}

void ChaseBehaviour::OnExit() {
    if (GetSkillAnimation() == kChasingSkill) SetSkillAnimation(kEmptyHandedSkill);
}

Vec3 ChaseBehaviour::GetPosition() const {
    const Vec3 target = Target->GetPosition();
    // With a drawn cone whose bounds measure 6 by 0 by 8, the diagonal is 10 and the reach 5, so
    // the chaser aims 5 units short of the target, on its own side. If navigation finds no point
    // there, the target's own position serves.
    if (!character->fovMeshFilter->mesh) return target;
    const float reach = length(character->fovMeshFilter->GetBounds().GetSize()) / 2;
    return Navigation::FindNearestPoint(target + Normalized(GetOwnPosition() - target) * reach, reach).value_or(target);
}

void ChaseBehaviour::Move() {
    // A bonus of 0.5 gives 1.5 times the base speed; before the bonus arrives the factor is 1.
    Walk(character->GetSpeed() * (ultiSpeed + 1));
    if (!Target || !Target->Object().IsActive()) return;
    SetRunning(true);
    agent->SetDestination(GetPosition());
    StopRunningIfHalted();
    HandleRotation(Target->GetPosition());
}

void ChaseBehaviour::HandleRotation(Vec3 targetPosition) {
    constexpr float kStareDistance = 5;
    constexpr float kTurnSharpness = 4;
    const Vec3 toTarget = targetPosition - GetOwnPosition();
    const float distanceSquared = LengthSquared(toTarget);
    // Beyond 5 units the agent turns the body itself; nearer than that, the code below does, and
    // both at once would compete. At distance zero there is no direction to look in, so the agent
    // keeps the job.
    agent->drivesRotation = distanceSquared <= 0 || distanceSquared >= kStareDistance * kStareDistance;
    if (agent->drivesRotation) return;

    // Facing a target that is right above or below would lay the chaser flat.
    if (length(Flat(toTarget)) < std::abs(toTarget.y)) return;
    SceneObject& body = character->Object();
    // The exponential makes the turn independent of frame rate: a delta of 0.02 covers about 7.7%
    // of the remaining angle.
    body.SetRotation(
        Slerp(body.GetRotation(), LookRotation(toTarget), 1 - std::exp(-kTurnSharpness * Time::GetDelta())));
}

}  // namespace fennick
