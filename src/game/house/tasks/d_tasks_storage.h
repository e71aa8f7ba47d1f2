#pragma once

#include "game/house/tasks/task.h"

namespace fennick {

/// Every task of the house, in order.
class D_TasksStorage : public DataAsset {
public:
    static void Describe(Schema<D_TasksStorage>& schema);

    // An index that a damaged save has put out of range gives the nearest entry.
    Ref<Task> GetTask(int index) const;
    Ref<Task> GetTaskEndgame(int index) const;
    const SideQuests& GetSideQuests(int index) const;
    const std::vector<Ref<Task>>& GetAllTasks() const { return arrAllTask; }
    int GetTotalTasks() const { return static_cast<int>(arrAllTask.size()); }
    int GetTotalTasksEndgame() const { return static_cast<int>(arrEndgameTasks.size()); }
    int GetTotalSideQuests() const { return static_cast<int>(arrSideQuests.size()); }

    /// Gives each task the id of its place. Loading runs it.
    void AutoConfig();

private:
    std::vector<Ref<Task>> arrAllTask;
    std::vector<Ref<Task>> arrEndgameTasks;
    std::vector<SideQuests> arrSideQuests;
};

}  // namespace fennick
