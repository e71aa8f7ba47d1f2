/*
 * Turns the text of an enum's member list into names with values, and finds the name for a value.
 */
#include "base/enum.h"

#include "base/text.h"

namespace fennick {

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumMember> members;
    // Numbers members as the language does: "A, B = 5, C" gives 0, 5 and 6.
    int next = 0;
    for (const std::string_view entry : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(entry, '=');
        if (sides.empty() || Trim(sides[0]).empty()) continue;
        if (sides.size() > 1) next = ParseInt(Trim(sides[1])).value();
        members.push_back({std::string(Trim(sides[0])), next++});
    }
    return members;
}

std::string EnumMemberName(std::span<const EnumMember> members, int value) {
    // Among members that share a value, the first declared gives the name.
    for (const EnumMember& member : members) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

}  // namespace fennick
