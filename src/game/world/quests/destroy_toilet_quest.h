#pragma once

#include "game/world/quests/kill_all_quest.h"

namespace fennick {

/// Break open the coin safe.
class DestroyToiletQuest : public KillAllQuest {
public:
    static void Describe(Schema<DestroyToiletQuest>& schema);

    void Init() override;
    void CompleteQuest() override;

private:
    void OnDestroyBreakable();

    Ref<Text> missionCharacter;
};

}  // namespace fennick
