#pragma once

#include <fmt/core.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` that knows its members' names, for content, preference keys and `fmt`:
///     NAMED_ENUM(Perspective, FirstPerson, ThirdPerson, Obstruct);
/// Members may be given plain integer values. Inside a class, use NESTED_NAMED_ENUM.
#define NAMED_ENUM(Type, ...)        \
    enum class Type { __VA_ARGS__ }; \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Type) { return #__VA_ARGS__; }

#define NESTED_NAMED_ENUM(Type, ...) \
    enum class Type { __VA_ARGS__ }; \
    friend constexpr const char* EnumDeclaration(Type) { return #__VA_ARGS__; }

namespace fennick {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumDeclaration(value);
};

/// One member of a named enumeration.
struct EnumMember {
    std::string name;
    int value;
};

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);
std::string EnumMemberName(std::span<const EnumMember> members, int value);

template <NamedEnum E>
std::span<const EnumMember> EnumMembers() {
    static const std::vector<EnumMember> members = ParseEnumDeclaration(EnumDeclaration(E{}));
    return members;
}

/// Every member, in declared order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// The member's name; its number when it has none.
template <NamedEnum E>
std::string ToString(E value) {
    return EnumMemberName(EnumMembers<E>(), static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

}  // namespace fennick

template <fennick::NamedEnum E>
struct fmt::formatter<E> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(E value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", fennick::ToString(value));
    }
};
