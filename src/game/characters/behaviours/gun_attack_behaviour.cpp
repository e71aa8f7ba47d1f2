/*
 * Makes a gunner wait, halt and then shoot. OnStart zeroes a clock and launches a sequence with
 * the same delay: the sequence halts the agent, while the clock lets TickFrame start turning,
 * firing and collecting. OnExit returns rotation to the agent and clears the gun's targets.
 */
#include "game/characters/behaviours/gun_attack_behaviour.h"

#include "base/random.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/data/roles/role_data.h"
#include "game/shell/flow/game_manager.h"
#include "game/weapons/arms/raycast_weapon.h"

namespace fennick {
namespace {

/// Later levels give the gunners quicker reflexes.
float LongestReaction() {
    constexpr float kSlowest = 1.5f, kFastest = 1, kQuickerPerLevel = 0.05f;
    const float displayLevel = static_cast<float>(GameManager::Instance->dataLevel->displayLevel);
    // Level 4 gives 1.5 - 0.2 = 1.3 seconds. From level 10 on the clamp holds it at 1, which
    // leaves the draw in the constructor no spread.
    return std::clamp(kSlowest - kQuickerPerLevel * displayLevel, kFastest, kSlowest);
}

}  // namespace

GunAttackBehaviour::GunAttackBehaviour(const Ref<Character>& character)
    : AgentBehaviour(character), reactTime(Random::Range(1.0f, LongestReaction())) {}

void GunAttackBehaviour::OnStart() {
    currentTime = 0;
    // A sequence from an earlier visit is left to run: it only stops the agent, as this one will.
    character->Run(StartAttack(agent, reactTime));
}

// Static, with its arguments taken by value, so that the waiting coroutine never reaches back into
// this behaviour.
Sequence GunAttackBehaviour::StartAttack(Ref<NavAgent> agent, float reactTime) {
    co_await Seconds(reactTime);
    agent->drivesRotation = false;
    agent->SetStopped(true);
}

void GunAttackBehaviour::TickFrame() {
    currentTime += Time::GetDelta();
    if (currentTime < reactTime) return;
    TurnTowards(Target);
    UpdateWeapon();
    CollectPickups();
}

void GunAttackBehaviour::OnExit() {
    agent->drivesRotation = true;
    if (RaycastWeapon* gun = GetGun()) gun->ClearTargetedCharacters();
}

RaycastWeapon* GunAttackBehaviour::GetGun() const {
    // The cast yields null for an empty slot as well as for a weapon of another kind, so callers
    // must check.
    return dynamic_cast<RaycastWeapon*>(character->characterWeaponManager->weapon.get());
}

}  // namespace fennick
