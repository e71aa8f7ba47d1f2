/*
 * Closes in on the player, aiming at a point beside it that is drawn anew on each entry, so that
 * several pursuers spread out.
 */
#include "game/characters/behaviours/move_to_player_behaviour.h"

#include "base/random.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/actor/character.h"
#include "game/shell/level/level_manager.h"

namespace fennick {

void MoveToPlayerBehaviour::OnStart() {
    player = LevelManager::Instance->player;
    CloseTrigger = false;
    const auto angle = static_cast<float>(Random::Range(-180, 180));
    const auto gap = static_cast<float>(Random::Range(2, 6));
    // Turns a sideways offset about the vertical: angle 0 and gap 3 give 3 units to the right, at
    // the player's height.
    cacheDisplace = AngleAxis(angle, kUp) * kRight * gap;
}

void MoveToPlayerBehaviour::TickFrame() {
    constexpr float kCloseDistanceSquared = 200;
    MoveIfAble();
    CollectPickups();
    // The square root of 200 is about 14.1 units. Once set, the flag holds until the next OnStart.
    if (player && DistanceSquared(GetOwnPosition(), player->GetPosition()) < kCloseDistanceSquared) CloseTrigger = true;
}

Vec3 MoveToPlayerBehaviour::GetPosition() const { return player->GetPosition() + cacheDisplace; }

void MoveToPlayerBehaviour::Move() {
    Walk(character->GetSpeed());
    if (!player || !player->Object().IsActive()) return;
    SetRunning(true);
    agent->SetDestination(GetPosition());
}

}  // namespace fennick
