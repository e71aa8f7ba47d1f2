#pragma once

#include <string>
#include <vector>

#include "game/world/quests/side_quest.h"

namespace fennick {

class Collectible;
class LetterData;

/// Spell out a word by picking up its letters, which lie all over the map. It pays a little gold.
class LetterQuest : public SideQuest {
public:
    static void Describe(Schema<LetterQuest>& schema);

    void Init() override;
    void CompleteQuest() override;
    /// The word, with the letters collected so far in yellow.
    void PrintMission();

    std::string mission;
    int collectedLetter = 0;
    std::vector<Ref<Collectible>> allLetters;
    /// Places in the word, in the order collected.
    std::vector<int> collectedIndex;

private:
    void OnFirstFrame() override;
    void OnCollectLetter(const Ref<SceneObject>& letter);
    Sequence ChangeText();

    Ref<LetterData> letterData;
    Ref<Text> missionCharacter;
};

}  // namespace fennick
