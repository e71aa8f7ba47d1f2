#include "game/characters/behaviours/zombie_range_attack_behaviour.h"

#include "engine/navigation/nav_agent.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/role_data.h"

namespace fennick {

void ZombieRangeAttackBehaviour::OnStart() { agent->drivesRotation = false; }

void ZombieRangeAttackBehaviour::TickFrame() {
    if (Target) {
        SceneObject& body = character->Object();
        const Quat aim = LookRotation(Target->GetPosition() - GetOwnPosition());
        body.SetRotation(RotateTowards(body.GetRotation(), aim, character->dataRole->turningSpeed * Time::GetDelta()));
    }
    UpdateWeapon();
    CollectPickups();
}

void ZombieRangeAttackBehaviour::OnExit() { agent->drivesRotation = true; }

}  // namespace fennick
