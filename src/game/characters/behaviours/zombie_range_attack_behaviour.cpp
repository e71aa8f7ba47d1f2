/*
 * Takes the body's rotation away from the navigation agent on entry and gives it back on exit, so
 * that `TurnTowards` can aim in between.
 */
#include "game/characters/behaviours/zombie_range_attack_behaviour.h"

#include "engine/navigation/nav_agent.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/role_data.h"

namespace fennick {

void ZombieRangeAttackBehaviour::OnStart() { agent->drivesRotation = false; }

void ZombieRangeAttackBehaviour::TickFrame() {
    TurnTowards(Target);
    UpdateWeapon();
    CollectPickups();
}

void ZombieRangeAttackBehaviour::OnExit() { agent->drivesRotation = true; }

}  // namespace fennick
