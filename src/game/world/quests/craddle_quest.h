#pragma once

#include "game/world/quests/side_quest.h"

namespace fennick {

class Text;

/// Every baby must be put in a crib, however long it takes.
class CraddleQuest : public SideQuest {
public:
    static void Describe(Schema<CraddleQuest>& schema);

    void Init() override;
    void CompleteQuest() override;

    int catchedBabyCount = 0;

private:
    void OnPutBabyToCrib();
    void ShowProgress();
    Sequence Celebrate();

    Ref<Text> missionTxt;
};

}  // namespace fennick
