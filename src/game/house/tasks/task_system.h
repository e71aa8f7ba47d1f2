#pragma once

#include "engine/scene/component.h"
#include "game/house/tasks/task.h"

namespace fennick {

class D_TasksStorage;
class UiMainTask;

/// Leads the pet through the main tasks and then round the endgame tasks, with a set of side quests beside them.
class TaskSystem : public Component {
public:
    static void Describe(Schema<TaskSystem>& schema);
    static inline Ref<TaskSystem> Instance;

    /// Deeds count for nothing until this has run.
    void Initialize();
    void CompleteMiniTask(const InteractionTags& arrTagInteraction);
    /// Of the current main or endgame task.
    void IncreaseTaskProgress();
    /// Of one side task.
    void IncreaseTaskProgress(const Task& task);
    void CheckSideQuests();
    void GrantReward(TaskRewardInfo taskRewardInfo);
    void SetCurrentTask(const Ref<Task>& task);
    void SetSideQuests(const SideQuests* newSideQuests);
    void UpdateDisplay();
    bool IsCompleteAllMainTask() const;
    bool IsCompleteAllSideQuests() const;
    void ShowHint();
    void ToggleActive(bool isOn) { isActive = isOn; }
    void ToggleIsMainTaskComplete(bool isOn) { isMainTaskComplete = isOn; }

    Ref<UiMainTask> uiMainTask;
    Ref<D_TasksStorage> dataTasks;
    Ref<Task> currentTask;
    /// Null when every set is done.
    const SideQuests* sideQuests = nullptr;
    bool isActive = true;
    bool isMainTaskComplete = false;
    Event<Ref<Task>> OnMainTaskDone;

private:
    void OnCreate() override { Instance = this; }

    void StartStoredTask();
    void StartStoredSideQuests();
    void FinishMainTask();
    void FinishEndgameTask();
};

}  // namespace fennick
