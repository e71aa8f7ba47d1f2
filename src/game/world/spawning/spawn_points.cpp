/*
 * Brings in one bot per point through the CharacterSpawner on the same object, with IsSpawn as the
 * latch that makes later calls return at once. The shared Spawn takes either the fixed role or one
 * chosen against the player's role, and hands the bot to OnSpawned if one was made. Derived points
 * replace the choice, the moment or what follows.
 */
#include "game/world/spawning/spawn_points.h"

#include <algorithm>

#include "base/random.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/enum_uti.h"
#include "game/data/roles/role.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/rules/rules_daddy_baby.h"
#include "game/world/player_checks.h"
#include "game/world/spawning/character_spawner.h"

namespace fennick {

CONTENT_TYPE(BotSpawnPoint);
CONTENT_TYPE(SpawnAtStartLevel);
CONTENT_TYPE(InstanceBotSpawnPoint);

void SpawnPoint::Describe(Schema<SpawnPoint>& schema) {
    schema.Field("isForceToBerole", &SpawnPoint::isForceToBerole);
    schema.Field("role", &SpawnPoint::role);
    schema.Field("IsSpawn", &SpawnPoint::IsSpawn);
    schema.Operation("Spawn", &SpawnPoint::Spawn);
    // Checked at load, because Spawn uses the found spawner without testing it.
    schema.AfterLoad([](const SpawnPoint& point) {
        if (!point.Find<CharacterSpawner>()) throw Error("a spawn point needs a CharacterSpawner beside it");
    });
}

void SpawnPoint::Spawn() {
    if (IsSpawn) return;
    const Ref<Character> bot = Find<CharacterSpawner>()->Spawn(isForceToBerole ? role : ChooseOpponentRole());
    if (bot) OnSpawned(bot);
    // Set even when no bot came back, so a failed spawn is not tried again.
    IsSpawn = true;
}

Role SpawnPoint::ChooseOpponentRole() const {
    const bool playerIsHuman = EnumUti::IsHuman(LevelManager::Instance->playerRole);
    return playerIsHuman ? EnumUti::RandomKillerRole() : EnumUti::RandomHumanRole();
}

Role BotSpawnPoint::ChooseOpponentRole() const {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level->rulesController.As<RulesDaddyBaby>()) return SpawnPoint::ChooseOpponentRole();
    return level->playerRole == Role::Baby ? Role::Daddy : Role::Baby;
}

float InstanceBotSpawnPoint::GetEmptyChance(int displayLevel) {
    constexpr float kHighest = 0.5f;
    constexpr float kLowest = 0.33f;
    constexpr float kFallPerLevel = 0.02f;
    constexpr int kLastEasyLevel = 3;
    // Up to level 3 the chance is 0.5, at level 8 it is 0.5 - 0.02 * 5 = 0.4, and from level 12 on
    // the floor of 0.33 holds.
    return std::clamp(kHighest - kFallPerLevel * (displayLevel - kLastEasyLevel), kLowest, kHighest);
}

void InstanceBotSpawnPoint::OnFirstFrame() {
    // Marks the point as used without a bot, so the trigger later finds nothing to do. The draw is
    // made once, and walking in again does not repeat it.
    if (Random::Value() < GetEmptyChance(GameManager::Instance->dataLevel->displayLevel)) IsSpawn = true;
}

void InstanceBotSpawnPoint::OnTriggerBegin(Collider& other) {
    if (IsLevelPlayer(other)) Spawn();
}

void InstanceBotSpawnPoint::OnSpawned(const Ref<Character>& bot) {
    constexpr float kHarmlessSeconds = 1.5f;
    bot->SetCanMove(false);
    bot->SetCanKill(false);
    bot->Object().SetPosition(GetPosition());
    Tweens::DelayedCall(bot, kHarmlessSeconds, [bot] {
        bot->SetCanMove(true);
        bot->SetCanKill(true);
    });
}

}  // namespace fennick
