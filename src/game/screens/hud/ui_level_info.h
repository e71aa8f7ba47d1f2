#pragma once

#include "base/color.h"
#include "engine/scene/component.h"

namespace fennick {

class Character;
class Text;

/// The two sides' counts, the time left and the list of names.
class UILevelInfo : public Component {
public:
    static void Describe(Schema<UILevelInfo>& schema);

    /// Either way, it hides the list of names.
    void Show(bool isShow);
    void UpdateUI(int babyCount, int daddyCount);
    void UpdateTime(float timeLeft);
    void UpdateName();
    void RunFxOverTime();

private:
    void OnFirstFrame() override;
    std::string NameLine(const Ref<Character>& character) const;

    /// What `Show` switches. It lies below this object, which has to stay active to hear the counts.
    Ref<SceneObject> canvas;
    Ref<Text> timeTxt;
    Ref<Text> humanCountTxt;
    Ref<Text> zombieCountTxt;
    Ref<Text> leaderboard;
    Color allyColor;
    Color enemyColor;
};

}  // namespace fennick
