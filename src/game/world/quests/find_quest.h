#pragma once

#include "game/world/quests/kill_all_quest.h"

namespace fennick {

class Image;

/// Find the elevator card. From the fifth level on, the card lies somewhere new each time.
class FindQuest : public KillAllQuest {
public:
    static void Describe(Schema<FindQuest>& schema);

    void Init() override;
    void CompleteQuest() override;

private:
    void OnCollectKey();

    Ref<Text> missionTxt;
    Ref<Image> cardIcon;
    Ref<SceneObject> card;
};

}  // namespace fennick
