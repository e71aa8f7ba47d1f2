#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/content/content_node.h"
#include "engine/scene/assets.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/system.h"

namespace fennick {

/// All that one run of the engine holds. It is the scene module's own; other code goes through the facades.
class World {
public:
    static World& Current();

    World();
    ~World();

    const ContentNode& GetSettings();
    void RunPhase(Phase phase);

    Lifecycle lifecycle;
    Scheduler scheduler;
    SceneList scenes;
    std::vector<std::unique_ptr<System>> systems;

    std::map<std::string, Ref<SceneObject>> templates;
    std::map<const ContentNode*, std::unique_ptr<DataAsset>> dataAssets;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> fileAssets;

private:
    const ContentNode* settings = nullptr;
};

}  // namespace fennick
