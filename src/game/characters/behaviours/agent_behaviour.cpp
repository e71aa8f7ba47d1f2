/*
 * Gives walking behaviours their shared tools: a guarded call to the derived class's `Move`, and
 * small helpers that steer the navigation agent, turn the body, measure distances and drive the
 * animator. Turning has two ways, by the agent along its path or by hand towards a target.
 */
#include "game/characters/behaviours/agent_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/role_data.h"
#include "game/shell/utilities/character_animator_hashed_key.h"

namespace fennick {

AgentBehaviour::AgentBehaviour(const Ref<Character>& character)
    : BaseNPCBehaviour(character), agent(character->GetNavAgent()) {}

void AgentBehaviour::MoveIfAble() {
    static const AnimatorKey kSit = "Sit";
    if (!IsFreeToMove()) return;
    if (character->GetCharacterAnimator()->GetBool(kSit)) {
        // A captor is putting its captive down, and would glide away on its knees.
        agent->SetStopped(true);
        SetMovingState(false);
    } else {
        Move();
    }
}

void AgentBehaviour::Walk(float speed) const {
    agent->SetStopped(false);
    agent->speed = speed;
}

void AgentBehaviour::FaceAlongPath() const {
    agent->turningSpeed = character->dataRole->turningSpeed;
    agent->drivesRotation = true;
}

void AgentBehaviour::TurnTowards(const Ref<Character>& target) const {
    if (!target) return;
    SceneObject& body = character->Object();
    const Quat aim = LookRotation(target->GetPosition() - GetOwnPosition());
    // The step is capped by the frame time: a turning speed of 100 over a 0.02 s frame turns by at
    // most 2.
    body.SetRotation(RotateTowards(body.GetRotation(), aim, character->dataRole->turningSpeed * Time::GetDelta()));
}

bool AgentBehaviour::HasArrived() const {
    constexpr float kArrivalDistance = 0.5f;
    return agent->GetRemainingDistance() <= kArrivalDistance;
}

bool AgentBehaviour::CanReach(Vec3 place) const {
    constexpr float kReach = 4;
    // Squares are compared to spare a root: an offset of 3 and 2 gives 13, under 16, so it is in
    // reach. Exactly 4 away is not.
    return !character->isFreeze && DistanceSquared(GetOwnPosition(), place) < kReach * kReach;
}

void AgentBehaviour::StopRunningIfHalted() const {
    constexpr float kSlowestRun = 0.5f;
    // Both tests are needed: a bot slowed in mid-path keeps its run, and so does one still fast
    // near the end.
    if (HasArrived() && length(agent->GetVelocity()) < kSlowestRun) SetRunning(false);
}

void AgentBehaviour::RestoreMovement() const {
    // The dead do not get the right back, but their path is cleared all the same.
    if (character->isAlive) character->SetCanMove(true);
    agent->ClearPath();
}

int AgentBehaviour::GetSkillAnimation() const {
    // `SkinChanger::InitSkill` writes its random pick to this same parameter, so whoever
    // overwrites it must keep the old value to restore the style.
    return character->GetCharacterAnimator()->GetInt(
        CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Skill));
}

void AgentBehaviour::SetSkillAnimation(int value) const {
    character->GetCharacterAnimator()->SetInt(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Skill),
                                              value);
}

}  // namespace fennick
