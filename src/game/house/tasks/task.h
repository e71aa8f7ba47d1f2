#pragma once

#include <string>
#include <vector>

#include "engine/scene/assets.h"

namespace fennick {

class Texture;

/// A kind of deed that tasks count. Each asset is one kind.
class D_TagInteraction : public DataAsset {};

using InteractionTags = std::vector<Ref<D_TagInteraction>>;

/// What a task pays. Its gold is cookies.
struct TaskRewardInfo {
    static void Describe(Schema<TaskRewardInfo>& schema);

    int expEarned = 0;
    int goldEarned = 0;
};

/// Something for the pet to do a number of times.
class Task : public DataAsset {
public:
    static void Describe(Schema<Task>& schema);

    bool IsAcceptTask(const InteractionTags& tags) const;

    Ref<Texture> iconTask;
    /// Names it in the save. The storage that lists the task gives it.
    std::string id;
    std::string description;
    std::string descriptionWhenComplete;
    int numberToComplete = 1;
    TaskRewardInfo taskRewardInfo;
    InteractionTags arrAcceptTags;
};

/// Tasks that run side by side, and the bonus for finishing all of them.
struct SideQuests {
    static void Describe(Schema<SideQuests>& schema);

    std::vector<Ref<Task>> tasks;
    TaskRewardInfo taskRewardInfo;
};

}  // namespace fennick
