/*
 * Fills the popup from the finished task, lets it wait its turn in the popup queue, and ends that
 * turn from either button. SetTaskDone stores the task first, because Toggle and the doubling both
 * read it. Close leaves the queue right after asking for an ad, while doubling pays and leaves in
 * the reward ad's callback.
 */
#include "game/house/screens/ui_complete_task.h"

#include "engine/effects/particle_effect.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/house/ads/break_ad_controller.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/sound/sound_controller.h"
#include "game/house/tasks/task_system.h"
#include "game/services/ads/morvane_ad_manager.h"

namespace fennick {

namespace {

// A reward of 0 hides its holder, so a task that pays 20 gold and 0 experience shows the gold
// alone.
void ShowReward(SceneObject& holder, Text& label, int amount) {
    holder.SetActive(amount > 0);
    label.text = std::to_string(amount);
}

}  // namespace

CONTENT_TYPE(UiCompleteTask);

void UiCompleteTask::Describe(Schema<UiCompleteTask>& schema) {
    schema.Required("btnClose", &UiCompleteTask::btnClose);
    schema.Required("btnDoubleValue", &UiCompleteTask::btnDoubleValue);
    schema.Required("txtDescription", &UiCompleteTask::txtDescription);
    schema.Required("txtCoinReward", &UiCompleteTask::txtCoinReward);
    schema.Required("txtExpReward", &UiCompleteTask::txtExpReward);
    schema.Required("imgIcon", &UiCompleteTask::imgIcon);
    schema.Required("rewardHolders", &UiCompleteTask::rewardHolders);
    schema.Required("fxConfetti", &UiCompleteTask::fxConfetti);
    schema.Field("OnPoppedUp", &UiCompleteTask::OnPoppedUp);
}

void UiCompleteTask::OnFirstFrame() {
    btnClose->onClick.Add(this, &UiCompleteTask::OnClickClose);
    btnDoubleValue->onClick.Add(this, &UiCompleteTask::OnClickDouble);
}

void UiCompleteTask::SetTaskDone(const Ref<Task>& task) {
    SetTask(task);
    Toggle(true);
}

void UiCompleteTask::Toggle(bool isOn) {
    // Turning off just stops the confetti; hiding the popup and giving up its turn is LeaveQueue's
    // work.
    if (!isOn) return fxConfetti->Stop();
    imgIcon->texture = currentTask->iconTask;
    ShowReward(*rewardHolders.at(0), *txtCoinReward, currentTask->taskRewardInfo.goldEarned);
    ShowReward(*rewardHolders.at(1), *txtExpReward, currentTask->taskRewardInfo.expEarned);
    txtDescription->text = currentTask->descriptionWhenComplete;
    fxConfetti->Play();
    OnPoppedUp.Raise();
    // Comes last because an empty queue shows the popup within this call, when its texts must be
    // in place.
    JoinQueue();
}

void UiCompleteTask::OnClickClose() {
    SoundController::Instance->PlaySoundButton();
    BreakAdController::Instance->ShowInterAdPopup();
    LeaveQueue();
}

void UiCompleteTask::OnClickDouble() {
    SoundController::Instance->PlaySoundButton();
    // Until this callback runs, the popup keeps its turn and the queue behind it waits.
    const auto payAgain = [this] {
        TaskSystem::Instance->GrantReward(currentTask->taskRewardInfo);
        LeaveQueue();
    };
    MorvaneAdManager::ShowAdsReward({this, payAgain}, BriselStringHelper::VIDEO_REWARD_DOUBLE_REWARD);
}

}  // namespace fennick
