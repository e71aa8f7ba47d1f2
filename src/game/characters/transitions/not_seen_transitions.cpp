/*
 * Tells whether the player's view of a character is blocked, by one line cast between their two
 * cameras. Both transitions ask the same helper and negate each other, so a pair of them cannot
 * hold on the same answer. Nothing is remembered between calls.
 */
#include "game/characters/transitions/not_seen_transitions.h"

#include "base/log.h"
#include "engine/physics/physics.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/shell/level/level_manager.h"

namespace fennick {
namespace {

bool IsHiddenFromPlayer(const Character& character) {
    const Vec3 ownEyes = character.perspectiveCamera->GetPosition();
    const Vec3 playerEyes = LevelManager::Instance->player->perspectiveCamera->GetPosition();
    // Only the two named layers can hide the character; whatever stands in another layer is looked
    // through.
    const bool hidden = Physics::CastLine(ownEyes, playerEyes, {LayerMask::Of({"Default", "Door"})}).has_value();
    Log::Info("{}", hidden);
    return hidden;
}

}  // namespace

bool NotSeenTransition::IsConditionFullfilled() { return IsHiddenFromPlayer(*start.character); }

bool NotSeenOverTransition::IsConditionFullfilled() { return !IsHiddenFromPlayer(*start.character); }

}  // namespace fennick
