#pragma once

#include "game/world/quests/side_quest.h"

namespace fennick {

class Image;

/// Break so many plants. It only opens the elevators: the level goes on to its own end.
class DestroyPlantQuest : public SideQuest {
public:
    static void Describe(Schema<DestroyPlantQuest>& schema);

    void Init() override;
    void CompleteQuest() override;

    int plantCount = 7;
    int current = 0;

private:
    void OnFirstFrame() override;
    void OnDestroyBreakable();

    Ref<Text> missionCharacter;
    Ref<Image> progressImage;
};

}  // namespace fennick
