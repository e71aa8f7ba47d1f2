/*
 * Gives the player a name from saved preferences and each bot a random one, held in a map until
 * Init clears it.
 */
#include "game/screens/lobby/name_util.h"

#include "base/per_run.h"
#include "game/characters/actor/character.h"
#include "game/data/name_generator.h"
#include "game/shell/utilities/list_ulti.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

constexpr char kPlayerNameKey[] = "_PlayerName";

PerRun<std::map<Ref<Character>, std::string>> characterName;

bool IsTaken(const std::string& name) {
    return std::any_of(characterName->begin(), characterName->end(),
                       [&](const auto& held) { return held.second == name; });
}

}  // namespace

void NameUtil::Init() { characterName->clear(); }

std::string NameUtil::GetName(const Ref<Character>& character) {
    if (character->IsPlayer()) return GetPlayerName();
    // Draws again until the name is free, so the generator must offer at least one name that no
    // bot holds, or the loop would not end. A character already in the map skips the loop and gets
    // its earlier name.
    while (!characterName->contains(character)) {
        const std::string name = ListUlti::GetRandom(NameGenerator::GetNames());
        if (!IsTaken(name)) characterName->emplace(character, name);
    }
    return characterName->at(character);
}

std::string NameUtil::GetPlayerName() { return Preferences::GetText(kPlayerNameKey, "You"); }

void NameUtil::SetPlayerName(std::string_view name) { Preferences::SetText(kPlayerNameKey, name); }

}  // namespace fennick
