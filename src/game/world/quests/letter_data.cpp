/*
 * Deals out quest words in a fixed rotation and maps each letter to its texture by its distance
 * from kFirstLetter. The content is checked once loaded, so a word with no texture for a letter
 * fails there and not while a level is spawning it.
 */
#include "game/world/quests/letter_data.h"

#include "base/error.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "game/world/collectibles/collectible_parameter.h"

namespace fennick {

CONTENT_TYPE(LetterData);

void LetterData::Describe(Schema<LetterData>& schema) {
    schema.Required("textures", &LetterData::textures);
    schema.Required("letter", &LetterData::letter);
    schema.Required("mission", &LetterData::mission);
    schema.Field("elevDoorPoses", &LetterData::elevDoorPoses);
    schema.AfterLoad(&LetterData::CheckContent);
}

void LetterData::CheckContent() const {
    if (mission.size() < 2) throw Error("the first word is never handed out, so there must be two at least");
    for (const std::string& word : mission) {
        for (const char symbol : word) std::ignore = GetTexture(symbol);
    }
}

Ref<Texture> LetterData::GetTexture(char symbol) const {
    // 'a' gives 0 and 'c' gives 2, while 'A' falls below zero and raises the error.
    const int index = symbol - kFirstLetter;
    if (index < 0 || index >= std::ssize(textures)) throw Error("there is no texture for the letter '{}'", symbol);
    return textures[index];
}

std::string LetterData::GetRandomMission() {
    if (mission.size() < 2) return {};
    // With three words the queue is refilled with 1 and 2, so the calls give the second word, the
    // third, then the second again.
    if (excludeMission.empty()) {
        for (int i = 1; i < std::ssize(mission); ++i) excludeMission.push_back(i);
    }
    const int next = excludeMission.front();
    excludeMission.erase(excludeMission.begin());
    return mission[next];
}

}  // namespace fennick
