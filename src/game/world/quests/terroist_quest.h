#pragma once

#include "game/world/quests/side_quest.h"

namespace fennick {

class Character;

/// The player must take down as many as the level counts. Others' kills do not count.
class TerroistQuest : public SideQuest {
public:
    static void Describe(Schema<TerroistQuest>& schema);

    void Init() override;
    void CompleteQuest() override;

    int killedEnemyCount = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCharacterDie(const Ref<Character>& killer, const Ref<Character>& victim);
    void ShowProgress();

    Ref<Text> missionTxt;
};

}  // namespace fennick
