/*
 * Chooses what a bot does after closing in on the player: chase if it sees the player, otherwise
 * go to the closet node. Both conditions wait for the approach's CloseTrigger, which they only
 * read. They take turns by frame parity, so they never both hold in one frame and at most one of
 * them casts a ray.
 */
#include "game/characters/transitions/surround_transitions.h"

#include "engine/scene/time.h"
#include "game/characters/actor/character.h"
#include "game/characters/behaviours/chase_behaviour.h"
#include "game/characters/behaviours/move_to_player_behaviour.h"
#include "game/shell/level/level_manager.h"

namespace fennick {
namespace {

bool IsOddFrame() { return Time::GetFrame() % 2 == 1; }

}  // namespace

SurroundPlayerToChasePlayer::SurroundPlayerToChasePlayer(MoveToPlayerBehaviour& start, ChaseBehaviour& end)
    : Transition(start, end), approach(start), chase(end), senses(start.character) {}

bool SurroundPlayerToChasePlayer::IsConditionFullfilled() {
    if (!IsOddFrame() || !approach.CloseTrigger) return false;
    const Ref<Character> player = LevelManager::Instance->player;
    // Failing here does not lead to the closet at once; that is tested in the next even frame,
    // with a fresh look.
    if (!senses.Sees(*player)) return false;
    chase.Aim(player);
    return true;
}

SurroundPlayerToOpenCloset::SurroundPlayerToOpenCloset(MoveToPlayerBehaviour& start, CharacterBehaviour& end)
    : Transition(start, end), approach(start), senses(start.character) {}

bool SurroundPlayerToOpenCloset::IsConditionFullfilled() {
    return !IsOddFrame() && approach.CloseTrigger && !senses.Sees(*LevelManager::Instance->player);
}

}  // namespace fennick
