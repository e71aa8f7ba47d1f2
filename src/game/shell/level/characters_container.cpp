/*
 * Makes characters from the game manager's templates: those with a role come through the pool, the
 * standing player and the spares as copies of the last template. The constructor already reads
 * `GameManager::Instance`, so the manager and its templates must be in place first.
 */
#include "game/shell/level/characters_container.h"

#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/role.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/pools/simple_pool.h"

namespace fennick {

CharactersContainer::CharactersContainer(const Ref<Character>& playerPrefab) {
    Log::Info("{}", playerPrefab->Object().name);
    player = SpawnCharacter();
    player->SetIsPlayer(true);
    player->SetActive(false);
}

Ref<Character> CharactersContainer::SpawnCharacter() const {
    return Spawn(GameManager::Instance->characterPrefabs.back());
}

Ref<Character> CharactersContainer::GetPrefab(Role role, int& prefabIndex) const {
    const int index = static_cast<int>(role);
    // Tested before the list is read: 12 is the last role accepted, and 13 raises the error and
    // leaves `prefabIndex` untouched.
    if (index < 0 || index >= kRoleTemplateCount) throw Error("role: there is no character template for {}", index);
    prefabIndex = index;
    return GameManager::Instance->characterPrefabs[index];
}

Ref<Character> CharactersContainer::GetCharacter(Role role, bool isPlayer) const {
    int prefabIndex = 0;
    const Ref<Character> character = SimplePool::Spawn(GetPrefab(role, prefabIndex), true);
    character->SetIsPlayer(isPlayer);
    character->Object().SetParent(nullptr);
    character->prefabIndex = prefabIndex;
    return character;
}

// Asking for the player gives the same object each time, while each spare is new.
Ref<Character> CharactersContainer::GetCharacter(bool isPlayer) const { return isPlayer ? player : SpawnCharacter(); }

// At once, so that it does not act for one more frame in a level that has gone.
void CharactersContainer::ReturnCharacter(const Ref<Character>& character) const {
    if (character) character->Object().DestroyNow();
}

}  // namespace fennick
