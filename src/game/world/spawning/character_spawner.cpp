/*
 * Takes a bot for the requested role from the game's character pool, lets the level manager set it
 * up at the spawner's position, and then gives it its weapon and role. Registration in the level's
 * character list comes last, so the list receives a bot that is already complete. The three helper
 * steps are static and keep no state of their own.
 */
#include "game/world/spawning/character_spawner.h"

#include "base/log.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/role.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/characters_container.h"
#include "game/shell/level/level_manager.h"

namespace fennick {

CONTENT_TYPE(CharacterSpawner);

Ref<Character> CharacterSpawner::Spawn(Role spawnRole) {
    Ref<Character> character;
    try {
        // An Error from the pool ends here as a log line and an empty reference, while one thrown
        // by the later steps reaches the caller.
        character = GameManager::Instance->characterPool->GetCharacter(spawnRole, false);
    } catch (const Error& error) {
        Log::Error("{} cannot spawn a {}: {}", Object().GetPath(), spawnRole, error.what());
        return nullptr;
    }
    SetUpCharacter(character, GetPosition());
    SetRoleForCharacter(character, spawnRole);
    RegisterCharacter(character);
    return character;
}

void CharacterSpawner::SetUpCharacter(const Ref<Character>& character, Vec3 characterPosition) {
    LevelManager::Instance->SetUpCharacter(character, characterPosition);
}

void CharacterSpawner::SetRoleForCharacter(const Ref<Character>& character, Role role) {
    character->skinChanger->ChangeWeapon(role);
    character->SetRole(role);
}

void CharacterSpawner::RegisterCharacter(const Ref<Character>& character) {
    LevelManager::Instance->characters.push_back(character);
}

}  // namespace fennick
