/*
 * Shows the current task with its rewards, and runs the hint button and the button for the side
 * quests. DisplayTask is called with new contents, while OnFrame keeps the hint button, its
 * picture and the pointing hand in step with the task system and the saved data. A click on the
 * hint leads to OnRewardVideoHint, at once or by way of an ad, and that sets isHintActivating,
 * which hides the button until ToggleIsHintActivating clears it. The side quests are drawn by
 * UiSideQuest, whose open state is read here and not copied.
 */
#include "game/house/screens/ui_main_task.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/house/hints/hint_provider.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/screens/ui_side_quest.h"
#include "game/house/sound/sound_controller.h"
#include "game/house/tasks/task_system.h"
#include "game/services/ads/morvane_ad_manager.h"

namespace fennick {

CONTENT_TYPE(UiMainTask);

void UiMainTask::Describe(Schema<UiMainTask>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("imgIcon", &UiMainTask::imgIcon);
    schema.Required("txtDescription", &UiMainTask::txtDescription);
    schema.Required("txtExpReward", &UiMainTask::txtExpReward);
    schema.Required("txtCoinReward", &UiMainTask::txtCoinReward);
    schema.Required("coinHolder", &UiMainTask::coinHolder);
    schema.Required("expHolder", &UiMainTask::expHolder);
    schema.Required("rewardHolder", &UiMainTask::rewardHolder);
    schema.Required("shortAnchorX", &UiMainTask::shortAnchorX);
    schema.Required("longAnchorX", &UiMainTask::longAnchorX);
    schema.Required("btnExpand", &UiMainTask::btnExpand);
    schema.Required("visualBtnExpand", &UiMainTask::visualBtnExpand);
    schema.Required("uiSideQuest", &UiMainTask::uiSideQuest);
    schema.Required("btnHint", &UiMainTask::btnHint);
    schema.Required("imgHint", &UiMainTask::imgHint);
    schema.Required("arrHintVisual", &UiMainTask::arrHintVisual);
    schema.Required("hintHand", &UiMainTask::hintHand);
    schema.Operation("ToggleIsHintActivating", &UiMainTask::ToggleIsHintActivating);
    schema.Operation("ToggleHintHand", &UiMainTask::ToggleHintHand);
}

void UiMainTask::OnFirstFrame() {
    btnExpand->onClick.Add(this, &UiMainTask::OnClickExpand);
    btnHint->onClick.Add(this, &UiMainTask::OnClickHint);
    uiSideQuest->Close();
}

void UiMainTask::OnFrame() {
    // Turned half round while the table is open. IsOpen changes as soon as folding starts, so the
    // arrow flips at the click and not at the end of the movement.
    visualBtnExpand->SetLocalEuler({0, 0, uiSideQuest->IsOpen() ? 180.f : 0.f});
    UpdateHintButton();
}

void UiMainTask::DisplayTask(const std::string& description, const Ref<Texture>& icon, int expReward, int coinReward) {
    constexpr float kSlideSeconds = 0.5f;
    imgIcon->texture = icon;
    txtDescription->text = description;
    txtExpReward->text = std::to_string(expReward);
    txtCoinReward->text = std::to_string(coinReward);
    coinHolder->SetActive(coinReward > 0);
    expHolder->SetActive(expReward > 0);

    // The long anchor is used just when both rewards are above 0. With 20 experience and 0 coins
    // the coin holder is hidden and the rewards slide to shortAnchorX.
    const float endX = expReward > 0 && coinReward > 0 ? longAnchorX : shortAnchorX;
    // Reads the height afresh at each step, so the slide changes x alone.
    const auto slide = [this](float x) { rewardHolder->SetOffset({x, rewardHolder->GetOffset().y}); };
    Tweens::Number(this, rewardHolder->GetOffset().x, endX, kSlideSeconds, slide).SetEase(Ease::InQuad);
}

// Redraws the rows without opening the table, and a null set leaves them as they are.
void UiMainTask::RefreshSideQuest(const SideQuests* sideQuests) { uiSideQuest->Refresh(sideQuests); }

void UiMainTask::UpdateHintButton() {
    const Ref<Task>& task = TaskSystem::Instance->currentTask;
    // The task is tested before its tags are read, as there may be no current task.
    const bool canHint =
        !isHintActivating && task && FennickLevelManager::Instance->hintProvider->IsHintAvailable(task->arrAcceptTags);
    btnHint->SetActive(canHint);
    if (!canHint) return;

    // The flag says that the free hint has been used up, so true means that the next one costs an
    // ad.
    const bool costsAd = BriselDataManager::IsFreeHintGranted();
    imgHint->texture = arrHintVisual.at(costsAd ? 1 : 0);

    // Counts only in frames where a hint can be had, since the early return above skips it. One
    // timer serves both the wait and the stay: for a hint that costs an ad the hand is hidden for
    // 10 seconds and shown for 10, for the free one hidden for 30 and shown for 10.
    hintHandTimer += Time::GetDelta();
    const bool isHandShown = hintHand->IsActiveSelf();
    const float waitSeconds = costsAd ? firstHintInputTimer : secondHintInputTimer;
    if (hintHandTimer < (isHandShown ? handExistDuration : waitSeconds)) return;
    ToggleHintHand(!isHandShown);
    hintHandTimer = 0;
}

void UiMainTask::OnClickHint() {
    SoundController::Instance->PlaySoundButton();
    if (BriselDataManager::IsFreeHintGranted()) {
        // The hint starts in the callback and not here, so the click alone gives nothing.
        MorvaneAdManager::ShowAdsReward({this, [this] { OnRewardVideoHint(); }}, BriselStringHelper::VIDEO_REWARD_HINT);
        return;
    }
    OnRewardVideoHint();
    // From here on UpdateHintButton shows the picture for an ad, and the next click takes the
    // branch above.
    BriselDataManager::SetFreeHintGranted(true);
}

void UiMainTask::OnRewardVideoHint() {
    // Hides the hint button from the next frame on, so a second hint can't be started over a
    // running one.
    isHintActivating = true;
    TaskSystem::Instance->ShowHint();
}

void UiMainTask::OnClickExpand() {
    SoundController::Instance->PlaySoundButton();
    // A click during the unfolding plays its sound but is otherwise ignored, so the table finishes
    // one movement before it starts the next.
    if (uiSideQuest->IsAnimating()) return;
    if (uiSideQuest->IsOpen()) {
        uiSideQuest->Close();
    } else {
        uiSideQuest->Open(TaskSystem::Instance->sideQuests);
    }
}

}  // namespace fennick
