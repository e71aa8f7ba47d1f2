#pragma once

#include <string>
#include <vector>

#include "base/ref.h"

namespace fennick {

class Collectible;
class LetterData;

/// Lays letter pickups over the map, each showing its letter.
namespace LetterSpawner {
/// The letters in use; the letter quest sets them.
inline Ref<LetterData> data;

/// One pickup a character, far apart and clear of the elevator doors, in the word's order.
std::vector<Ref<Collectible>> SpawnString(const std::string& word);
/// One letter, well away from the player.
Ref<Collectible> Spawn(char symbol);
}  // namespace LetterSpawner

}  // namespace fennick
