/*
 * Passes its tags to the TaskSystem when content reports a deed, then raises its own event.
 */
#include "game/house/tasks/mini_task_trigger.h"

#include "engine/scene/asset_name.h"
#include "engine/scene/schema.h"
#include "game/house/tasks/task_system.h"

namespace fennick {

CONTENT_TYPE(MiniTaskTrigger);

void MiniTaskTrigger::Describe(Schema<MiniTaskTrigger>& schema) {
    schema.Required("arrTagInteraction", &MiniTaskTrigger::arrTagInteraction);
    schema.Field("OnTaskComplete", &MiniTaskTrigger::OnTaskComplete);
    schema.Operation("CompleteMiniTask", &MiniTaskTrigger::CompleteMiniTask);
}

void MiniTaskTrigger::CompleteMiniTask() {
    // Where no TaskSystem exists, the deed is dropped and OnTaskComplete is not raised either.
    if (!TaskSystem::Instance) return;
    TaskSystem::Instance->CompleteMiniTask(arrTagInteraction);
    // Raised after the deed has been handed over, and whether or not a task accepted it.
    OnTaskComplete.Raise();
    if (!arrTagInteraction.empty()) Log::Error("Notify complete task : {}", NameOf(*arrTagInteraction.front()));
}

}  // namespace fennick
