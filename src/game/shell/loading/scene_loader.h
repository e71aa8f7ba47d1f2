#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace fennick {

/// Loads game scenes on top of the resident ones, and remembers them so that a single load can replace them all.
class SceneLoader : public Component {
public:
    static inline Ref<SceneLoader> Instance;

    /// With `single`, first unloads every scene that came through this loader. `finishAction` also follows a failure.
    void LoadScene(const SceneAddress& targetScene, bool single, Callback finishAction = {});
    /// Unloads the latest scene.
    void UnloadCurrent(Callback finishAction = {});
    /// To be awaited.
    Sequence UnloadAllScene(Callback finishAction = {});

private:
    void OnCreate() override;
    Sequence Load(SceneAddress targetScene, bool single, Callback finishAction);
    SceneRequest UnloadTop();

    std::vector<SceneRequest> handles;
    /// Whether a single load is waiting for its unloads.
    bool clearing = false;
};

}  // namespace fennick
