/*
 * Freezes the player's living enemies and thaws them after a delay. A press reaches `Boost`
 * through the base class, which has already checked the turns. The freeze and the thaw each look
 * the enemies up afresh, so nothing holds on to a list of characters in between.
 */
#include "game/weapons/boosters/freeze_button.h"

#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/rules/rules_manager.h"
#include "game/shell/sound/sound_manager.h"

namespace fennick {
namespace {

std::vector<Ref<Character>> FindLiveEnemies() {
    const LevelManager& level = *LevelManager::Instance;
    // A copy, because the filter below erases from it and the level's own list must stay whole.
    std::vector<Ref<Character>> enemies = level.characters;
    std::erase_if(enemies, [&](const Ref<Character>& character) {
        return !character->isAlive || level.rulesController->IsAlly(character, level.player);
    });
    return enemies;
}

}  // namespace

CONTENT_TYPE(FreezeButton);

void FreezeButton::Boost() {
    constexpr float kFreezeSeconds = 20;
    OnApplyBooster(kFreezeSeconds);
    firstUse.MarkUsed();
}

void FreezeButton::OnApplyBooster(float duration) {
    SoundManager::GetInstance()->PlayBoosterSound(Booster::Freeze);
    FreezeAllEnemies();
    // Not a sequence: the thaw must also come while the HUD is hidden, and after a lost round.
    CallAfter(LevelManager::Instance, duration, UnFreezeAllEnemies);
}

void FreezeButton::FreezeAllEnemies() {
    EventBroker::GetInstance()->EmitShowEnemy();
    for (const Ref<Character>& enemy : FindLiveEnemies()) enemy->Freeze();
}

void FreezeButton::UnFreezeAllEnemies() {
    for (const Ref<Character>& enemy : FindLiveEnemies()) {
        // Passes over enemies that are not frozen, such as one that joined the level after the
        // freeze.
        if (enemy->isFreeze) enemy->Unfreeze();
    }
}

}  // namespace fennick
