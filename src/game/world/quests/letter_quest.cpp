/*
 * Spawns the pickups of one word, tracks which have been collected and completes the quest at the
 * last. Entry k of allLetters belongs to character k of mission, and collectedIndex stores these
 * places, so repeated letters stay apart. Init resets the tally and spawns; each newly collected
 * letter then leads to PrintMission or to CompleteQuest, which pays the gold and wins the level.
 */
#include "game/world/quests/letter_quest.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/profile.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/quests/letter_data.h"
#include "game/world/quests/letter_spawner.h"

namespace fennick {
namespace {

std::string ToUpper(std::string word) {
    // std::toupper is undefined for negative values other than EOF, hence the unsigned char.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return word;
}

}  // namespace

CONTENT_TYPE(LetterQuest);

void LetterQuest::Describe(Schema<LetterQuest>& schema) {
    schema.Extends<SideQuest>();
    schema.Required("letterData", &LetterQuest::letterData);
    schema.Required("missionCharacter", &LetterQuest::missionCharacter);
}

void LetterQuest::OnFirstFrame() {
    EventBroker::GetInstance()->OnLetterCollected.Add(this, &LetterQuest::OnCollectLetter);
}

void LetterQuest::Init() {
    SideQuest::Init();
    // SpawnString reads its textures and door places through this shared reference, so it is set
    // first.
    LetterSpawner::data = letterData;
    collectedLetter = 0;
    collectedIndex.clear();
    mission = letterData->GetRandomMission();
    allLetters = LetterSpawner::SpawnString(mission);
    missionCharacter->text = "<size=32>Collect letters:</size>\n" + ToUpper(mission);
}

void LetterQuest::OnCollectLetter(const Ref<SceneObject>& letter) {
    // The subscription outlasts a hidden panel, so events that come while it is inactive are
    // dropped here.
    if (!Object().IsActive()) return;
    // Matching by object and not by symbol tells the two P's of "pop" apart.
    const auto found = std::ranges::find_if(
        allLetters, [&](const Ref<Collectible>& placed) { return placed && &placed->Object() == letter.Get(); });
    const int index = static_cast<int>(found - allLetters.begin());
    // A letter counts once, so the word is spelt, and paid for, once.
    if (found == allLetters.end() || std::ranges::count(collectedIndex, index) > 0) return;
    collectedIndex.push_back(index);
    // For a word of three, the first two pickups redraw the line and the third completes the
    // quest.
    if (++collectedLetter < std::ssize(mission)) {
        PrintMission();
    } else {
        CompleteQuest();
    }
}

void LetterQuest::PrintMission() {
    if (collectedLetter >= std::ssize(mission)) {
        missionCharacter->text = "Mission Accomplished";
        return;
    }
    std::string line = "<size=32>Collect letters</size>\n";
    const std::string word = ToUpper(mission);
    for (int i = 0; i < std::ssize(word); ++i) {
        // For "pop" with only place 2 collected, the last P alone turns yellow.
        const bool collected = std::ranges::count(collectedIndex, i) > 0;
        line += collected ? fmt::format("<color=yellow>{}</color>", word[i]) : std::string(1, word[i]);
    }
    missionCharacter->text = line;
}

void LetterQuest::CompleteQuest() {
    constexpr int kGoldBonus = 100;
    SideQuest::CompleteQuest();
    Run(ChangeText());
    GameManager::Instance->profile->AddGold(kGoldBonus, "side_quest");
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
    LevelManager::Instance->EndGame(LevelResult::Win);
}

Sequence LetterQuest::ChangeText() {
    constexpr float kReadingSeconds = 1.5f;
    missionCharacter->text = "MISSION ACCOMPLISHED";
    co_await Seconds(kReadingSeconds);
}

}  // namespace fennick
