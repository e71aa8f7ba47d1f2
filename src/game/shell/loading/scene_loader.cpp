/*
 * Keeps a stack of additive scene requests on an object that outlives scene changes. A single load
 * empties the stack and waits for the unloads before it pushes its own request, while any other
 * load pushes at once.
 */
#include "game/shell/loading/scene_loader.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(SceneLoader);

void SceneLoader::OnCreate() {
    Instance = this;
    Object().KeepAcrossLoads();
}

void SceneLoader::LoadScene(const SceneAddress& targetScene, bool single, Callback finishAction) {
    Run(Load(targetScene, single, std::move(finishAction)));
}

// The address is taken by value because the sequence can still be waiting after the caller's
// reference has gone.
Sequence SceneLoader::Load(SceneAddress targetScene, bool single, Callback finishAction) {
    if (single) {
        // Single loads take turns, or the later one would miss the scene that the earlier has yet to ask for.
        while (clearing) co_await Until([this] { return !clearing; });
        clearing = true;
        co_await UnloadAllScene();
        clearing = false;
    }
    // Additive even when `single` is set, so that the resident scenes stay.
    handles.push_back(Scenes::Load(targetScene.text, LoadMode::Additive));
    handles.back().WhenDone(this, std::move(finishAction));
}

void SceneLoader::UnloadCurrent(Callback finishAction) { UnloadTop().WhenDone(this, std::move(finishAction)); }

Sequence SceneLoader::UnloadAllScene(Callback finishAction) {
    // Each handle is popped as its unload is requested, so the stack is empty before the wait
    // begins.
    std::vector<SceneRequest> unloads;
    while (!handles.empty()) unloads.push_back(UnloadTop());
    co_await Until([&] { return std::ranges::all_of(unloads, &SceneRequest::IsDone); });
    finishAction();
}

SceneRequest SceneLoader::UnloadTop() {
    // Reached through UnloadCurrent on an empty stack; UnloadAllScene checks first.
    if (handles.empty()) throw Error("no scene is loaded");
    const SceneRequest top = handles.back();
    handles.pop_back();
    return Scenes::Unload(top);
}

}  // namespace fennick
