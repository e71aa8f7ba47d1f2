/*
 * Counts the pet's deeds against the current task and the current set of side quests, pays for
 * what is finished and moves on to what comes next. CompleteMiniTask is the way in: a matching
 * deed is counted in BriselDataManager, and reaching the task's number leads to a reward and a new
 * stored index. The StartStored methods turn those indices back into currentTask and sideQuests,
 * so an index has to be stored before they run. Once the main index passes the last main task, the
 * endgame list takes over and goes round.
 */
#include "game/house/tasks/task_system.h"

#include "engine/scene/schema.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/hints/hint_provider.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/level_system.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_complete_task.h"
#include "game/house/screens/ui_main_task.h"
#include "game/house/tasks/d_tasks_storage.h"

namespace fennick {

namespace {

/// Stores one more deed for the task, and says whether that completes it.
bool CountDeed(const Task& task) {
    // With numberToComplete 3 and 2 deeds stored, this gives 3 and completes the task. The count
    // is stored before the comparison, so unfinished progress is kept too.
    const int progress = BriselDataManager::GetTaskProgress(task.id) + 1;
    BriselDataManager::SetTaskProgress(task.id, progress);
    return progress >= task.numberToComplete;
}

bool IsDone(const Ref<Task>& task) { return BriselDataManager::IsTaskDone(task->id); }

/// The first two tasks teach the game, so their hints are free.
bool HasFreeHint(int taskIndex) { return taskIndex <= 1; }

}  // namespace

CONTENT_TYPE(TaskSystem);

void TaskSystem::Describe(Schema<TaskSystem>& schema) {
    schema.Required("uiMainTask", &TaskSystem::uiMainTask);
    schema.Required("dataTasks", &TaskSystem::dataTasks);
    schema.Field("OnMainTaskDone", &TaskSystem::OnMainTaskDone);
}

void TaskSystem::Initialize() {
    StartStoredTask();
    // Comes after StartStoredTask because SetCurrentTask clears isHintActivating.
    if (HasFreeHint(BriselDataManager::GetCurrentTaskIndex())) uiMainTask->OnRewardVideoHint();
    StartStoredSideQuests();
    OnMainTaskDone.Add(this, [this](const Ref<Task>& task) {
        isMainTaskComplete = false;
        UiBrain::Instance->uiCompleteTask->SetTaskDone(task);
    });
}

// One deed can count for the main task and for several side tasks at once. Side tasks that are
// already done are skipped, so they are not paid twice. CheckSideQuests waits until the loop is
// over because it may replace the set being walked.
void TaskSystem::CompleteMiniTask(const InteractionTags& arrTagInteraction) {
    if (currentTask && currentTask->IsAcceptTask(arrTagInteraction)) IncreaseTaskProgress();
    if (!sideQuests || IsCompleteAllSideQuests()) return;
    for (const Ref<Task>& task : sideQuests->tasks) {
        if (!IsDone(task) && task->IsAcceptTask(arrTagInteraction)) IncreaseTaskProgress(*task);
    }
    CheckSideQuests();
}

void TaskSystem::IncreaseTaskProgress() {
    // Read before the event and the index change, so that the finish below matches the list the
    // task came from.
    const bool endgame = IsCompleteAllMainTask();
    if (CountDeed(*currentTask)) {
        // The event has to carry the finished task, and the finish methods below replace
        // currentTask.
        OnMainTaskDone.Raise(currentTask);
        BriselDataManager::SetTaskDone(currentTask->id);
        endgame ? FinishEndgameTask() : FinishMainTask();
    }
    UpdateDisplay();
}

void TaskSystem::FinishMainTask() {
    const int index = BriselDataManager::GetCurrentTaskIndex() + 1;
    // StartStoredTask reads this index. With 3 main tasks, finishing index 2 stores 3, which is
    // past the end, so the next task comes from the endgame list.
    BriselDataManager::SetCurrentTaskIndex(index);
    GrantReward(currentTask->taskRewardInfo);
    StartStoredTask();
    if (HasFreeHint(index) && index < dataTasks->GetTotalTasks()) uiMainTask->OnRewardVideoHint();
}

void TaskSystem::FinishEndgameTask() {
    int next = BriselDataManager::GetCurrentTaskEndgameIndex() + 1;
    // With 4 endgame tasks, finishing index 3 gives 4, which wraps to 0.
    if (next >= dataTasks->GetTotalTasksEndgame()) next = 0;
    BriselDataManager::SetCurrentTaskEndgameIndex(next);
    GrantReward(currentTask->taskRewardInfo);
    // Endgame tasks come round again with their old count still stored. A task that needs 3 would
    // otherwise start at 3 and finish on its next deed. The reset precedes SetCurrentTask, which
    // draws the count.
    BriselDataManager::SetTaskProgress(dataTasks->GetTaskEndgame(next)->id, 0);
    SetCurrentTask(dataTasks->GetTaskEndgame(next));
}

void TaskSystem::IncreaseTaskProgress(const Task& task) {
    if (!CountDeed(task)) return;
    BriselDataManager::SetTaskDone(task.id);
    GrantReward(task.taskRewardInfo);
}

void TaskSystem::CheckSideQuests() {
    if (!sideQuests) return;
    // A set with tasks left is just redrawn. A finished one pays its own reward on top of those
    // its tasks have paid, then gives way to the next set or to null.
    if (!std::ranges::all_of(sideQuests->tasks, IsDone)) return uiMainTask->RefreshSideQuest(sideQuests);
    GrantReward(sideQuests->taskRewardInfo);
    BriselDataManager::SetSideQuestsIndex(BriselDataManager::GetSideQuestsIndex() + 1);
    StartStoredSideQuests();
}

void TaskSystem::GrantReward(TaskRewardInfo taskRewardInfo) {
    UiBrain::Instance->uiCurrency->AddCookieWithAnim(taskRewardInfo.goldEarned);
    LevelSystem::Instance->AddExp(static_cast<float>(taskRewardInfo.expEarned));
}

void TaskSystem::StartStoredTask() {
    SetCurrentTask(IsCompleteAllMainTask() ? dataTasks->GetTaskEndgame(BriselDataManager::GetCurrentTaskEndgameIndex())
                                           : dataTasks->GetTask(BriselDataManager::GetCurrentTaskIndex()));
}

void TaskSystem::StartStoredSideQuests() {
    SetSideQuests(IsCompleteAllSideQuests() ? nullptr
                                            : &dataTasks->GetSideQuests(BriselDataManager::GetSideQuestsIndex()));
}

void TaskSystem::SetCurrentTask(const Ref<Task>& task) {
    currentTask = task;
    uiMainTask->isHintActivating = false;
    UpdateDisplay();
}

void TaskSystem::SetSideQuests(const SideQuests* newSideQuests) {
    sideQuests = newSideQuests;
    uiMainTask->RefreshSideQuest(sideQuests);
}

void TaskSystem::UpdateDisplay() {
    const Task& task = *currentTask;
    std::string text = task.description + " ";
    // A task of one deed shows no counter; one that needs 5 with 2 stored ends in "(2/5)".
    if (task.numberToComplete > 1)
        text += fmt::format("({}/{})", BriselDataManager::GetTaskProgress(task.id), task.numberToComplete);
    uiMainTask->DisplayTask(text, task.iconTask, task.taskRewardInfo.expEarned, task.taskRewardInfo.goldEarned);
}

bool TaskSystem::IsCompleteAllMainTask() const {
    const int index = BriselDataManager::GetCurrentTaskIndex();
    const int total = dataTasks->GetTotalTasks();
    Log::Error("CURRENT TASK INDEX {} TOTAL TASKS{}", index, total);
    return total == 0 || index >= total;
}

bool TaskSystem::IsCompleteAllSideQuests() const {
    const int total = dataTasks->GetTotalSideQuests();
    return total == 0 || BriselDataManager::GetSideQuestsIndex() >= total;
}

void TaskSystem::ShowHint() {
    FennickLevelManager::Instance->hintProvider->ShowHint(currentTask->arrAcceptTags, currentTask->numberToComplete);
}

}  // namespace fennick
