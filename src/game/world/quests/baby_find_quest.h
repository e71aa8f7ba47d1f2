#pragma once

#include "game/world/quests/side_quest.h"

namespace fennick {

class Image;

/// Find the key that opens the way out. The level goes on to its own end.
class BabyFindQuest : public SideQuest {
public:
    static void Describe(Schema<BabyFindQuest>& schema);

    void Init() override;
    void CompleteQuest() override;

private:
    void OnCollectKey();
    void Instance_OnRevive();

    Ref<Text> missionTxt;
    Ref<Image> cardIcon;
};

}  // namespace fennick
