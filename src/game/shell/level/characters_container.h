#pragma once

#include "base/ref.h"

namespace fennick {

class Character;
enum class Role;

/// Hands out the chase levels' characters, made from the game manager's templates.
class CharactersContainer {
public:
    /// `Baby` to `Pig`.
    static constexpr int kRoleTemplateCount = 13;

    /// `playerPrefab` is only named in the log.
    explicit CharactersContainer(const Ref<Character>& playerPrefab);

    /// A new copy of the last template.
    Ref<Character> SpawnCharacter() const;
    /// Raises an error for a role past `Pig`, which has no template.
    Ref<Character> GetPrefab(Role role, int& prefabIndex) const;
    Ref<Character> GetCharacter(Role role, bool isPlayer) const;
    /// The standing player, or a new spare.
    Ref<Character> GetCharacter(bool isPlayer) const;
    /// Destroys it.
    void ReturnCharacter(const Ref<Character>& character) const;

    /// Never plays: it stays hidden until a preview shows it.
    Ref<Character> player;
};

}  // namespace fennick
