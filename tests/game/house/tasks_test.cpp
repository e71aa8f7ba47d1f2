/*
 * Checks that the house's list of tasks can be played through, and that finishing tasks pays and
 * leads on correctly. One half counts the triggers in the loaded house that could advance each
 * task, at the level a player would have by then. The other half completes tasks through the task
 * system and follows the current task, the cookies and the level. Both read the same task storage,
 * so the expected sums follow the data when it changes.
 */
#include <set>

#include "engine/scene/binding_targets.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/level_system.h"
#include "game/house/tasks/d_tasks_storage.h"
#include "game/house/tasks/mini_task_trigger.h"
#include "game/house/tasks/task_system.h"
#include "game/household/objects/interactable_object.h"
#include "game/household/rooms/room.h"
#include "support/house_test.h"

namespace fennick {
namespace {

class HouseTasks : public HouseTest {
protected:
    static Ref<D_TasksStorage> Tasks() { return Assets::Load<D_TasksStorage>("house/tasks"); }
    static void Do(const Ref<Task>& task, int times) {
        // Each call passes a single tag and is taken as one step, so a task is finished after
        // numberToComplete of them.
        for (int i = 0; i < times; ++i) TaskSystem::Instance->CompleteMiniTask({task->arrAcceptTags.front()});
    }

    /// The triggers of the task that some event fires, and that are not on something in a locked room.
    static int CountTriggers(const Task& task) {
        // Collects whatever the bindings of any component point at, hidden ones included. A
        // trigger missing from this set has no event to fire it, so it would make a task look
        // possible when it is not.
        std::set<const Tracked*> bound;
        for (Component* component : Scenes::GetComponents(Search::IncludeHidden)) {
            for (const Ref<Tracked>& target : GetBindingTargets(*component)) bound.insert(target.Get());
        }
        return static_cast<int>(std::ranges::count_if(
            Scenes::FindAll<MiniTaskTrigger>(Search::IncludeHidden), [&](const Ref<MiniTaskTrigger>& trigger) {
                // A trigger counts as locked when the nearest interactable object above it is
                // switched off. One with no such object above it is counted as open.
                const Ref<InteractableObject> thing = trigger->Object().FindInParents<InteractableObject>();
                return task.IsAcceptTask(trigger->arrTagInteraction) && bound.contains(trigger.Get()) &&
                       (!thing || thing->isInteractable);
            }));
    }
};

TEST_F(HouseTasks, EachHasEnoughTriggersInTheRoomsThatAreOpenByThen) {
    ASSERT_GE(Tasks()->GetTotalTasks(), 20);
    int experience = 0;
    int level = -1;
    for (int index = 0; index < Tasks()->GetTotalTasks(); ++index) {
        // The rooms depend on the level, so the house is started again only when the level
        // changes. With 100 per level, 250 experience gives level 2. The initial -1 differs from
        // any level, so the first task starts the house too.
        if (const int reached = experience / LevelSystem::GetExpRequiredToLevelUp(); reached != level) {
            Restart();
            SaveReturningPlayer(level = reached);
            StartInMenu();
        }
        const Ref<Task> task = Tasks()->GetTask(index);
        EXPECT_GE(CountTriggers(*task), task->numberToComplete) << task->description << " at level " << level;
        // The reward is added after the check, because a task cannot count on rooms that its own
        // experience would open.
        experience += task->taskRewardInfo.expEarned;
    }
    // The house is still at the level of the last main task, by which time no room may be locked.
    for (const Ref<Room>& room : Scenes::FindAll<Room>()) EXPECT_TRUE(room->isUnlocked) << room->Object().name;

    // These come round again, so one trigger will do.
    for (int index = 0; index < Tasks()->GetTotalTasksEndgame(); ++index) {
        EXPECT_GT(CountTriggers(*Tasks()->GetTaskEndgame(index)), 0) << "endgame task " << index;
    }
    for (int set = 0; set < Tasks()->GetTotalSideQuests(); ++set) {
        for (const Ref<Task>& task : Tasks()->GetSideQuests(set).tasks) EXPECT_GT(CountTriggers(*task), 0) << task->id;
    }
}

TEST_F(HouseTasks, ThingsInLockedRoomsDoNotCount) {
    SaveReturningPlayer(0);
    StartInMenu();
    // The task is looked up by its description, so rewording it in the data fails the assertion
    // below rather than testing another task.
    const auto books = std::ranges::find(Tasks()->GetAllTasks(), "Throw books",
                                         [](const Ref<Task>& task) { return task->description; });
    ASSERT_NE(books, Tasks()->GetAllTasks().end());
    EXPECT_EQ(CountTriggers(**books), 0) << "the study's books are within reach";
}

TEST_F(HouseTasks, TheLastMainTaskLeadsIntoEndgameTasksThatComeRoundAfresh) {
    SaveReturningPlayer(8);
    BriselDataManager::SetCurrentTaskIndex(Tasks()->GetTotalTasks() - 1);
    // With the side quests used up, only main and endgame tasks can pay, so the sum of cookies
    // below is exact.
    BriselDataManager::SetSideQuestsIndex(Tasks()->GetTotalSideQuests());
    StartAtHome();
    int cookies = 0;
    // The <= adds one round for the last main task, so every endgame task is finished once before
    // the first comes round again.
    for (int finished = 0; finished <= Tasks()->GetTotalTasksEndgame(); ++finished) {
        const Ref<Task> task = TaskSystem::Instance->currentTask;
        // One step short of the goal must leave the task current; only the last step may move on.
        Do(task, task->numberToComplete - 1);
        ASSERT_TRUE(TaskSystem::Instance->currentTask == task);
        Do(task, 1);
        cookies += task->taskRewardInfo.goldEarned;
    }
    EXPECT_EQ(TaskSystem::Instance->currentTask->id, "end0");
    // Progress saved in the first round must be cleared, or the returning task would start out
    // finished.
    EXPECT_EQ(BriselDataManager::GetTaskProgress("end0"), 0);
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies);
    EXPECT_GT(BriselDataManager::GetLevel(), 8) << "a level with no reward listed is reached all the same";
}

TEST_F(HouseTasks, ASetOfSideQuestsPaysEachTaskAndItsBonusOnce) {
    SaveReturningPlayer(0);
    // A main task that none of the side quests' deeds advances.
    BriselDataManager::SetCurrentTaskIndex(3);
    StartAtHome();
    const SideQuests& set = Tasks()->GetSideQuests(0);
    // The bonus for the whole set is counted once, before the rewards of its tasks.
    int cookies = set.taskRewardInfo.goldEarned;
    for (const Ref<Task>& task : set.tasks) {
        // Two steps more than needed are made, and a finished task must not pay again for them.
        Do(task, task->numberToComplete + 2);
        cookies += task->taskRewardInfo.goldEarned;
    }
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies);
    // The addresses are compared, so the system has to point into the storage's own list, at the
    // second set.
    EXPECT_EQ(TaskSystem::Instance->sideQuests, &Tasks()->GetSideQuests(1));
}

}  // namespace
}  // namespace fennick
