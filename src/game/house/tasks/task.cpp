/*
 * Describes tasks, their rewards and side quests to the loader, and decides whether a deed counts
 * towards a task.
 */
#include "game/house/tasks/task.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(D_TagInteraction);

void TaskRewardInfo::Describe(Schema<TaskRewardInfo>& schema) {
    schema.Field("expEarned", &TaskRewardInfo::expEarned);
    schema.Field("goldEarned", &TaskRewardInfo::goldEarned);
}

CONTENT_TYPE(Task);

void Task::Describe(Schema<Task>& schema) {
    schema.Required("iconTask", &Task::iconTask);
    schema.Required("description", &Task::description);
    schema.Required("taskRewardInfo", &Task::taskRewardInfo);
    schema.Required("arrAcceptTags", &Task::arrAcceptTags);
    schema.Field("descriptionWhenComplete", &Task::descriptionWhenComplete);
    schema.Field("numberToComplete", &Task::numberToComplete);
}

void SideQuests::Describe(Schema<SideQuests>& schema) {
    schema.Required("tasks", &SideQuests::tasks);
    schema.Required("taskRewardInfo", &SideQuests::taskRewardInfo);
}

// One shared tag is enough: a deed tagged A and B counts for a task that accepts B and C. If
// either list is empty, nothing matches and the result is false. Tags are compared as references
// to assets, not by name.
bool Task::IsAcceptTask(const InteractionTags& tags) const {
    return std::ranges::find_first_of(tags, arrAcceptTags) != tags.end();
}

}  // namespace fennick
