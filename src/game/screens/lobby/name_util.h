#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"

namespace fennick {

class Character;

/// The names of the player and the bots.
namespace NameUtil {

/// Forgets the last level's bots.
void Init();
/// A bot keeps its nickname for the level, and shares it with no other.
std::string GetName(const Ref<Character>& character);
std::string GetPlayerName();
void SetPlayerName(std::string_view name);

}  // namespace NameUtil
}  // namespace fennick
