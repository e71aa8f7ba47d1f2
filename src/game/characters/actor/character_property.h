#pragma once

namespace fennick {

template <class T>
class Schema;
enum class Role;

/// One line of a roster: so many of a role.
struct CharacterProperty {
    static void Describe(Schema<CharacterProperty>& schema);

    Role role{};
    int amount = 0;
};

}  // namespace fennick
