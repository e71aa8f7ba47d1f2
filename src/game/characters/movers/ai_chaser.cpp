/*
 * Drives a bot after its target through the navigation agent. Each step sets the agent's speed,
 * records where the step began, then picks a destination and decides whether the agent or the
 * chaser turns the body. The two kinds of chaser share Run and differ in the turning and in the
 * weapon step.
 */
#include "game/characters/movers/ai_chaser.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/characters/actor/character.h"

namespace fennick {

void AIChaser::Move() {
    Run();
    CollectAndUseWeapon();
}

void AIChaser::Run() {
    constexpr float kChaseShare = 1.2f;
    Walk(character->GetSpeed() * kChaseShare);
    // Past AIMover's step, which would walk at the character's own speed.
    MoveBehaviour::Move();  // NOLINT(bugprone-parent-virtual-call)
    // Called for the destination and the turning that it sets; the returned point is not needed
    // here.
    GetNextPosition();
}

Vec3 AIChaser::GetNextPosition() {
    if (!Target || !Target->Object().IsActive()) return GetOwnPosition();
    SetRunning();
    agent->SetDestination(GetPosition());
    HandleRotation(Target->GetPosition());
    return agent->GetNextPosition();
}

void AIChaser::OnExit() {
    AIMover::OnExit();
    agent->drivesRotation = true;
}

// Needs a target, which GetNextPosition checks first. With bounds of 6 by 0 by 8 the diagonal is
// 10 and the reach 5, so a chaser 12 units away heads for a point 7 units ahead. One only 2 units
// away is sent back to 5.
Vec3 AIChaser::GetPosition() const {
    const Vec3 target = Target->GetPosition();
    if (!character->fovMeshFilter->mesh) return target;
    const float reach = length(character->fovMeshFilter->GetBounds().GetSize()) / 2;
    return Navigation::FindNearestPoint(target + Normalized(GetOwnPosition() - target) * reach, reach).value_or(target);
}

void AIChaser::HandleRotation(Vec3 targetPosition) {
    constexpr float kStareDistance = 5;
    const float distanceSquared = LengthSquared(targetPosition - GetOwnPosition());
    agent->drivesRotation = distanceSquared <= 0 || distanceSquared >= kStareDistance * kStareDistance;
    if (!agent->drivesRotation) TurnTowards(targetPosition);
}

void AIChaser::TurnTowards(Vec3 targetPosition) {
    constexpr float kTurnSharpness = 4;
    const Vec3 toTarget = targetPosition - GetOwnPosition();
    // Facing a target that is right above or below would lay the chaser flat.
    if (LengthSquared(toTarget) == 0 || length(Flat(toTarget)) < std::abs(toTarget.y)) return;
    SceneObject& body = character->Object();
    // The exponential makes the turn independent of the frame rate: a delta of 0.02 covers about
    // 7.7 percent of the remaining angle.
    body.SetRotation(
        Slerp(body.GetRotation(), LookRotation(toTarget), 1 - std::exp(-kTurnSharpness * Time::GetDelta())));
}

void AIRangeChaser::Move() { Run(); }

void AIRangeChaser::HandleRotation(Vec3 targetPosition) {
    agent->drivesRotation = false;
    TurnTowards(targetPosition);
}

}  // namespace fennick
