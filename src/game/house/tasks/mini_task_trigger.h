#pragma once

#include "engine/scene/component.h"
#include "game/house/tasks/task.h"

namespace fennick {

/// Counts a deed towards the tasks. Content binds `CompleteMiniTask` to whatever event is the deed.
class MiniTaskTrigger : public Component {
public:
    static void Describe(Schema<MiniTaskTrigger>& schema);

    void CompleteMiniTask();

    InteractionTags arrTagInteraction;
    Event<> OnTaskComplete;
};

}  // namespace fennick
