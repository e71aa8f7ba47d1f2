#pragma once

#include <vector>

#include "game/house/screens/popup_stacker.h"

namespace fennick {

class Button;
class ParticleEffect;
class Image;
class Task;
class Text;

/// Cheers a finished task, shows what it paid, and offers the same again for an ad.
class UiCompleteTask : public StackPopup {
public:
    static void Describe(Schema<UiCompleteTask>& schema);

    void SetTaskDone(const Ref<Task>& task);
    void SetTask(const Ref<Task>& task) { currentTask = task; }
    void Toggle(bool isOn) override;

    Event<> OnPoppedUp;

private:
    void OnFirstFrame() override;
    void OnClickClose();
    void OnClickDouble();

    Ref<Button> btnClose;
    Ref<Button> btnDoubleValue;
    Ref<Text> txtDescription;
    Ref<Text> txtCoinReward;
    Ref<Text> txtExpReward;
    Ref<Image> imgIcon;
    /// Cookies, then experience.
    std::vector<Ref<SceneObject>> rewardHolders;
    Ref<ParticleEffect> fxConfetti;
    Ref<Task> currentTask;
};

}  // namespace fennick
