/*
 * Draws the table of side quests and folds it in and out. Open picks between the table and the
 * notice that more is coming, fills the rows and unfolds the holder. Refresh can also be called
 * alone to update the rows, which take their progress from the saved data and the rest from the
 * tasks. SetOpen is the one place that changes isOpen and isAnimating, which the owner reads to
 * steer its button.
 */
#include "game/house/screens/ui_side_quest.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/tasks/task.h"

namespace fennick {

CONTENT_TYPE(ItemSideTask);
CONTENT_TYPE(UiSideQuest);

void ItemSideTask::Describe(Schema<ItemSideTask>& schema) {
    schema.Required("tickObj", &ItemSideTask::tickObj);
    schema.Required("coinObj", &ItemSideTask::coinObj);
    schema.Required("expObj", &ItemSideTask::expObj);
    schema.Required("txtDes", &ItemSideTask::txtDes);
    schema.Required("txtCoin", &ItemSideTask::txtCoin);
    schema.Required("txtExp", &ItemSideTask::txtExp);
    schema.Required("imgIcon", &ItemSideTask::imgIcon);
}

void ItemSideTask::Display(bool isDone, const Ref<Texture>& icon, const std::string& description, int coinReward,
                           int expReward) {
    imgIcon->texture = icon;
    tickObj->SetActive(isDone);
    txtDes->text = description;
    // A reward of 0 hides its holder, though its text is still written below.
    coinObj->SetActive(coinReward > 0);
    expObj->SetActive(expReward > 0);
    txtCoin->text = std::to_string(coinReward);
    txtExp->text = std::to_string(expReward);
}

void UiSideQuest::Describe(Schema<UiSideQuest>& schema) {
    schema.Required("holder", &UiSideQuest::holder);
    schema.Required("arrItems", &UiSideQuest::arrItems);
    schema.Required("objComingSoon", &UiSideQuest::objComingSoon);
    schema.Required("objTableQuests", &UiSideQuest::objTableQuests);
}

void UiSideQuest::Open(const SideQuests* sideQuests) {
    objTableQuests->SetActive(sideQuests != nullptr);
    objComingSoon->SetActive(sideQuests == nullptr);
    Refresh(sideQuests);
    SetOpen(true);
}

void UiSideQuest::Close() { SetOpen(false); }

void UiSideQuest::SetOpen(bool open) {
    constexpr float kUnfoldSeconds = 0.2f;
    // Asking for the state it is already in does nothing, so a repeated Close starts no tween and
    // leaves isAnimating alone.
    if (std::exchange(isOpen, open) == open) return;
    isAnimating = true;
    // The holder is switched off after each fold, so it must be on again before it can be seen to
    // grow.
    holder->SetActive(true);
    // Stops a movement that is still under way, so that two tweens don't pull the scale in
    // different directions.
    Tweens::Kill(holder);
    const Tween unfold = Tweens::Scale(holder, open ? 1.f : 0.f, kUnfoldSeconds);
    unfold.SetEase(open ? Ease::OutBack : Ease::InQuad).OnComplete(this, [this] {
        isAnimating = false;
        // Once folded to a scale of 0 the holder is switched off; once unfolded it stays on.
        holder->SetActive(isOpen);
    });
}

void UiSideQuest::Refresh(const SideQuests* sideQuests) {
    if (!sideQuests) return;
    // The rows set the count, so the set needs at least as many tasks as there are rows, and
    // further tasks are not shown.
    for (size_t i = 0; i < arrItems.size(); ++i) {
        const Task& task = *sideQuests->tasks.at(i);
        const int progress = BriselDataManager::GetTaskProgress(task.id);
        // With a progress of 2 out of 5 the row reads as the description followed by (2/5).
        arrItems[i]->Display(BriselDataManager::IsTaskDone(task.id), task.iconTask,
                             fmt::format("{} ({}/{})", task.description, progress, task.numberToComplete),
                             task.taskRewardInfo.goldEarned, task.taskRewardInfo.expEarned);
    }
}

}  // namespace fennick
