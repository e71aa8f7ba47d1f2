#pragma once

#include <string>
#include <vector>

#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;
class Element;
class Image;
class Text;
class Texture;
class UiSideQuest;
struct SideQuests;

/// The panel of the current task, with the hint button and the button that unfolds the side quests.
class UiMainTask : public UICanvas {
public:
    static void Describe(Schema<UiMainTask>& schema);

    void DisplayTask(const std::string& description, const Ref<Texture>& icon, int expReward, int coinReward);
    void RefreshSideQuest(const SideQuests* sideQuests);
    /// Starts a hint, which runs until the next task is set.
    void OnRewardVideoHint();
    void ToggleIsHintActivating(bool isOn) { isHintActivating = isOn; }
    void ToggleHintHand(bool isOn) { hintHand->SetActive(isOn); }

    Ref<UiSideQuest> uiSideQuest;
    bool isHintActivating = false;

private:
    // The seconds before the hand points at a hint that costs an ad, and at a free one; and the seconds it stays.
    static constexpr float firstHintInputTimer = 10;
    static constexpr float secondHintInputTimer = 30;
    static constexpr float handExistDuration = 10;

    void OnFirstFrame() override;
    void OnFrame() override;
    void UpdateHintButton();
    void OnClickHint();
    void OnClickExpand();

    Ref<Image> imgIcon;
    Ref<Text> txtDescription;
    Ref<Text> txtExpReward;
    Ref<Text> txtCoinReward;
    Ref<SceneObject> coinHolder;
    Ref<SceneObject> expHolder;
    Ref<Element> rewardHolder;
    /// Where the rewards sit when there is one, and when there are two.
    float shortAnchorX = 0;
    float longAnchorX = 0;
    Ref<Button> btnExpand;
    Ref<SceneObject> visualBtnExpand;
    Ref<Button> btnHint;
    Ref<Image> imgHint;
    /// The free hint, then the hint for an ad.
    std::vector<Ref<Texture>> arrHintVisual;
    Ref<SceneObject> hintHand;
    float hintHandTimer = 0;
};

}  // namespace fennick
