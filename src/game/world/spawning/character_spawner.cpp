#include "game/world/spawning/character_spawner.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/role.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/characters_container.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/utilities/logger.h"
#include "game/shell/utilities/vector_ulti.h"

namespace fennick {

CONTENT_TYPE(CharacterSpawner);

Ref<Character> CharacterSpawner::Spawn(Role spawnRole) {
    Ref<Character> character;
    try {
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
    constexpr float kGroundSearchDistance = 30;
    character->BeginReTransform();
    const std::optional<Vec3> ground = Navigation::FindNearestPoint(characterPosition, kGroundSearchDistance);
    if (!ground) {
        Logger::Log(fmt::format("{} {} {}", VectorUlti::ToText(Vec3(kInfinity)), VectorUlti::ToText(characterPosition),
                                character->Object().name));
    }
    character->Object().SetPose(ground.value_or(characterPosition), Euler(0, 180, 0));
    character->EndReTransform();
    character->SetActive(true);
    character->Renew(true);
}

void CharacterSpawner::SetRoleForCharacter(const Ref<Character>& character, Role role) {
    character->skinChanger->ChangeWeapon(role);
    character->SetRole(role);
}

void CharacterSpawner::RegisterCharacter(const Ref<Character>& character) {
    LevelManager::Instance->characters.push_back(character);
}

}  // namespace fennick
