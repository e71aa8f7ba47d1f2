/*
 * Keeps the house's task lists and looks up entries by index, clamping an index that is out of
 * range. On load, AutoConfig checks the lists and writes each task's id from its list and
 * position.
 */
#include "game/house/tasks/d_tasks_storage.h"

#include "engine/scene/schema.h"

namespace fennick {

namespace {

// Clamps the index: in a list of 5, 9 gives entry 4 and -3 gives entry 0. The size is cast to int
// so that an empty list yields -1, not a huge number; the index then becomes 0 and at() throws.
// The result refers into the list itself.
template <class T>
const T& Nearest(const std::vector<T>& list, int index) {
    return list.at(std::max(0, std::min(index, static_cast<int>(list.size()) - 1)));
}

void Number(const std::vector<Ref<Task>>& tasks, const std::string& prefix) {
    for (size_t i = 0; i < tasks.size(); ++i) tasks[i]->id = prefix + std::to_string(i);
}

}  // namespace

CONTENT_TYPE(D_TasksStorage);

void D_TasksStorage::Describe(Schema<D_TasksStorage>& schema) {
    schema.Required("arrAllTask", &D_TasksStorage::arrAllTask);
    schema.Required("arrEndgameTasks", &D_TasksStorage::arrEndgameTasks);
    schema.Field("arrSideQuests", &D_TasksStorage::arrSideQuests);
    schema.AfterLoad(&D_TasksStorage::AutoConfig);
}

Ref<Task> D_TasksStorage::GetTask(int index) const { return Nearest(arrAllTask, index); }

Ref<Task> D_TasksStorage::GetTaskEndgame(int index) const { return Nearest(arrEndgameTasks, index); }

const SideQuests& D_TasksStorage::GetSideQuests(int index) const { return Nearest(arrSideQuests, index); }

// Ids follow positions, so inserting a task shifts the ids of those after it, and with them the
// names used in the save. A task listed twice ends up with the id written last.
void D_TasksStorage::AutoConfig() {
    if (arrEndgameTasks.empty()) throw Error("there must be at least one endgame task");
    Number(arrAllTask, "");
    Number(arrEndgameTasks, "end");
    for (size_t set = 0; set < arrSideQuests.size(); ++set) {
        // With no separator, an eleventh task would share its id with a task of a later set.
        if (arrSideQuests[set].tasks.size() > 10) throw Error("a set of side quests holds at most ten tasks");
        // Set 1 gets "side10", "side11" and so on. An eleventh task there would be "side110",
        // which is also the first task of set 11.
        Number(arrSideQuests[set].tasks, fmt::format("side{}", set));
    }
}

}  // namespace fennick
