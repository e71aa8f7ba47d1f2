#pragma once

#include "game/world/quests/side_quest.h"

namespace fennick {

/// Find the key to the kidnapped baby's cage. After a win the baby cheers beside the player.
class SaveBabyQuest : public SideQuest {
public:
    static void Describe(Schema<SaveBabyQuest>& schema);

    void Init() override;
    void CompleteQuest() override;

private:
    void OnFirstFrame() override;
    void OnCollectKey();
    void OnEndgame();

    Ref<Text> missionTxt;
    Ref<SceneObject> baby;
};

}  // namespace fennick
