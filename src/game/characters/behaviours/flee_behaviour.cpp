/*
 * Runs a character away from its chaser with a faster gait and the role's speed bonus. OnStart
 * sets the skill and animation, and OnExit undoes both and drops the path, so the next node does
 * not inherit the escape route.
 */
#include "game/characters/behaviours/flee_behaviour.h"

#include "engine/navigation/nav_agent.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/role_data.h"

namespace fennick {

void FleeBehaviour::OnStart() {
    FaceAlongPath();
    character->skinChanger->skill = Skill::Sword;
    SetSkillAnimation(FAST_RUN_ANIMATION);
}

void FleeBehaviour::TickFrame() {
    MoveIfAble();
    CollectPickups();
}

void FleeBehaviour::OnExit() {
    character->skinChanger->skill = Skill::NotSet;
    SetSkillAnimation(NORMAL_RUN_ANIMATION);
    agent->ClearPath();
}

void FleeBehaviour::Move() {
    SetMovingState(true);
    Walk(character->GetSpeed() * (character->dataRole->ultiSpeed + 1));
    if (!chaser || !HasArrived()) return;
    const Vec3 here = GetOwnPosition();
    // Mirrors the chaser through the runner: from 3, with the chaser at 0, it heads for 6.
    agent->SetDestination(here + (here - chaser->GetPosition()));
    StopRunningIfHalted();
}

}  // namespace fennick
