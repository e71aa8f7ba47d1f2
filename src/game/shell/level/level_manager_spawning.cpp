/*
 * Fills a level with its cast and pickups and empties it again. SpawnCharacters counts the roster,
 * places the player first and then the bots, each passing through SpawnCharacter, SetUpCharacter
 * and SetRoleForCharacter. Characters come from a pool and are listed in `characters`, pickups in
 * `collectibles`; the two despawn methods empty those lists and return what they held, so calling
 * them again does no harm.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/enum_uti.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/lobby/role_selection_scene.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/characters_container.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/utilities/logger.h"
#include "game/shell/utilities/vector_ulti.h"
#include "game/weapons/arms/weapon.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_container.h"
#include "game/world/collectibles/collectible_parameter.h"
#include "game/world/layouts/collectible_spawner_manager.h"
#include "game/world/world_api.h"

namespace fennick {

void LevelManager::SpawnCharacters(Role role) {
    constexpr size_t kPlayersFigure = 4;
    // A level that is started again must not keep the first cast.
    DespawnCharacters();

    int hiders = 0;
    int adults = 0;
    for (const CharacterProperty& entry : characterProperty)
        (entry.role == Role::Baby ? hiders : adults) += entry.amount;
    // Drawn while the counts still include the player. With 5 hiders and 1 adult that is 6 points,
    // and the 5 bots then use entries 1 to 5.
    const std::vector<int> points = worldAPI->GetRandomSpawnPoint(hiders + adults);

    // The player takes a place in its own team, and the first point goes unused for it.
    const RoleSelectionScene& wheel = *GameManager::Instance->uiController->RoleSelectScene;
    // The player starts where this figure of the role wheel stands, not at a spawn point. Spawning
    // it before the bots keeps it at the front of `characters`, which the tutorial level relies
    // on.
    SpawnCharacter(role, wheel.CharacterRole.at(kPlayersFigure)->GetPosition(), true);
    // With 5 hiders and 1 adult, a player on the prop team leaves 4 and 1, and any other player
    // leaves 5 and 0.
    --(EnumUti::IsPropTeam(role) ? hiders : adults);

    for (int bot = 0; bot < hiders + adults; ++bot) {
        // Hiders take the low numbers: with 4 and 1, bots 0 to 3 are dogs and bot 4 gets a random
        // adult role.
        const Role botRole = bot < hiders ? Role::Dog : EnumUti::RandomAdultRole();
        SpawnCharacter(botRole, worldAPI->EnemySpawnPoints.at(points.at(bot + 1))->GetPosition(), false);
    }
}

Ref<Character> LevelManager::SpawnCharacter(Role role, Vec3 position, bool isPlayer) {
    const Ref<Character> character = GameManager::Instance->characterPool->GetCharacter(role, isPlayer);
    // Set before SetRoleForCharacter, which compares against `player` to decide whose weapon
    // choice applies.
    if (isPlayer) player = character;
    SetUpCharacter(character, position);
    SetRoleForCharacter(character, role);
    characters.push_back(character);
    return character;
}

void LevelManager::SetUpCharacter(const Ref<Character>& character, Vec3 position) {
    constexpr float kSearchDistance = 30;
    character->BeginReTransform();
    const std::optional<Vec3> onMesh = Navigation::FindNearestPoint(position, kSearchDistance);
    // A miss is not fatal: it is logged, and the character stands at the requested position even
    // though that is off the mesh.
    if (!onMesh) {
        Logger::Log(fmt::format("{} {} {}", VectorUlti::ToText(Vec3(kInfinity)), VectorUlti::ToText(position),
                                character->Object().name));
    }
    character->SetPosition(onMesh.value_or(position));
    character->Object().SetEuler({0, 180, 0});
    character->EndReTransform();
    character->SetActive(true);
    character->Renew(true);
}

void LevelManager::SetRoleForCharacter(const Ref<Character>& character, Role role) {
    if (character == player) {
        // Only the player's weapon follows `playerWeaponIndex`, and -1 is passed on as it is when
        // nothing was chosen.
        character->skinChanger->ChangeWeapon(playerWeaponIndex, role);
    } else {
        character->skinChanger->ChangeWeapon(role);
    }
    character->SetRole(role);
}

void LevelManager::DespawnCharacters() {
    // All of the weapons first, because a captor's holds another character.
    for (const Ref<Character>& character : characters) {
        if (!character || character->characterWeaponManager->IsNull()) continue;
        try {
            // An Error from one weapon must not stop the loop, or the remaining weapons would go
            // untidied and no character would return to the pool.
            character->characterWeaponManager->weapon->CleanUp();
        } catch (const Error&) {
            // What it would have tidied has gone with the level.
        }
    }
    // The list is emptied before the first return, so code reached from ReturnCharacter sees no
    // half-returned cast.
    for (const Ref<Character>& character : std::exchange(characters, {})) {
        GameManager::Instance->characterPool->ReturnCharacter(character);
    }
}

void LevelManager::SpawnCollectibles() {
    // Without a spawner manager the list keeps what it already holds.
    if (collectibleSpawnerManager) collectibles = collectibleSpawnerManager->GetCollectibles();
    // Walks a copy, because a pickup that is spawned or collected here may cause `collectibles` to
    // change, which would break a loop over the list itself.
    for (const Ref<Collectible>& collectible : std::vector(collectibles)) {
        const CollectibleParameter& parameter = *collectible->parameter;
        // A delay of zero or less means at once.
        if (parameter.delayFirstSpawnTime > 0) {
            collectible->DelayedSpawn(parameter.delayFirstSpawnTime);
        } else {
            collectible->Respawn();
        }
        if (parameter.IsKeyCollectible() && PlayerDataManager::Instance->GetDataLevel()->isKeyCollected) {
            // A key already taken according to the player's data is spawned like the rest and then
            // collected at once, with no collector.
            collectible->GetCollected(nullptr);
        }
    }
}

void LevelManager::DespawnCollectibles() {
    for (const Ref<Collectible>& collectible : std::exchange(collectibles, {})) {
        if (collectible) GameManager::Instance->collectiblePool->ReturnCollectible(collectible);
    }
}

}  // namespace fennick
