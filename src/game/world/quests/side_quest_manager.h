#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Mask;
class SideQuest;

/// Starts the level's mission, which is the first of its quests, and slides its panel in.
class SideQuestManager : public Component {
public:
    static inline Ref<SideQuestManager> Instance;

    static void Describe(Schema<SideQuestManager>& schema);

    void DelayInit();
    void Init();
    int GetNewQuest() const { return currentQuest; }
    static int GetExcludeQuest();
    void UIQuestAnimation();
    void Hide();
    void Show();

    std::vector<Ref<SideQuest>> quests;
    int currentQuest = 0;
    /// Cuts the quest panels to the quests' own rectangle while a popup lies over the level; off otherwise.
    Ref<Mask> rectMask;

private:
    void OnCreate() override;
    void CheckContent() const;
    Sequence InitAfterDelay();

    Ref<SceneObject> beginTween;
    Ref<SceneObject> endTween;
};

}  // namespace fennick
