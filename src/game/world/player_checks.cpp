/*
 * Compares the root of the collider's object with the player's own object, so colliders on its
 * children count too; without a level or a player the answer is no.
 */
#include "game/world/player_checks.h"

#include "engine/physics/collider.h"
#include "game/characters/actor/character.h"
#include "game/shell/level/level_manager.h"

namespace fennick {

bool IsLevelPlayer(const Collider& collider) {
    const Ref<LevelManager> level = LevelManager::Instance;
    return level && level->player && collider.Object().GetRoot() == &level->player->Object();
}

}  // namespace fennick
