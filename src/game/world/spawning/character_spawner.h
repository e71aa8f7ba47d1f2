#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Character;
enum class Role;

/// Brings one more bot into the level, at its own position.
class CharacterSpawner : public Component {
public:
    /// Empty, with a log line, for a role that the pool cannot make.
    Ref<Character> Spawn(Role spawnRole);

    static void SetUpCharacter(const Ref<Character>& character, Vec3 characterPosition);
    static void SetRoleForCharacter(const Ref<Character>& character, Role role);
    static void RegisterCharacter(const Ref<Character>& character);
};

}  // namespace fennick
