/*
 * Queues requests to load and unload scenes and carries them out in RunRequests. A load builds the
 * whole scene dormant, puts it in `loaded`, and only then lets its hooks run; an unload destroys
 * the objects first and buries the scene after them. Objects made while there is no game scene
 * wait in `waiting` until one is loaded.
 */
#include "engine/scene/scene_list.h"

#include "engine/content/content_files.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/world.h"

namespace fennick {

SceneRequest SceneList::Request(Work work) {
    SceneRequest request;
    // The caller's request and the queued copy share this state, which is how the caller learns
    // the outcome.
    request.state = std::make_shared<SceneRequest::State>();
    requests.emplace_back(request, std::move(work));
    return request;
}

SceneRequest SceneList::RequestLoad(const std::string& address, LoadMode mode) {
    return Request([this, address, mode](SceneRequest::State& state) {
        if (Scenes::Exists(address)) {
            Guarded({}, [&] { state.scene = Load(address, mode); });
        } else {
            Log::Error("There is no scene '{}'", address);
        }
        // A missing address and a load that broke off both leave `scene` unset, and both count as
        // failed.
        state.failed = !state.scene;
    });
}

SceneRequest SceneList::RequestUnload(const SceneRequest& load) {
    return Request([this, load](SceneRequest::State&) {
        // The scene is asked for only when the work runs, so an unload may be queued before its
        // load has been carried out.
        if (const Ref<Scene> scene = load.GetScene()) Unload(*scene);
    });
}

void SceneList::RunRequests() {
    // The queue is taken out first, so a request made by a hook or by onDone waits for the next
    // call.
    for (const auto& [request, work] : std::exchange(requests, {})) {
        work(*request.state);
        request.state->done = true;
        request.state->onDone.Raise();
    }
}

std::unique_ptr<Scene> SceneList::Build(const std::string& address) {
    const ContentNode& file = ContentFiles::ReadYaml(FileOf(address));
    auto built = std::make_unique<Scene>(address, false);
    Scene& scene = *built;
    if (file.IsMap()) {
        file.AllowOnly({"resident", "objects"});
        scene.resident = file.Find("resident") && file["resident"].AsBool();
    }
    ObjectBuilder::BuildScene(scene, file.IsMap() ? file["objects"] : file);
    return built;
}

Scene& SceneList::Load(const std::string& address, LoadMode mode) {
    // Building comes before unloading, so an error in the content is thrown while the old scenes
    // are still loaded. Single mode then unloads resident scenes too.
    std::unique_ptr<Scene> built = Build(address);
    Scene& scene = *built;
    while (mode == LoadMode::Single && !loaded.empty()) Unload(*loaded.back());
    loaded.push_back(std::move(built));
    // UpdateActivity asks the scene whether it is live, so this has to be set before it.
    scene.live = true;
    // These are listed before the waiting objects join, because MoveToScene already brings those
    // up to date itself.
    const std::vector<SceneObject*> ownRoots = scene.GetRoots();
    if (!scene.resident) {
        for (SceneObject* root : waiting.GetRoots()) root->MoveToScene(scene);
    }
    World::Current().lifecycle.UpdateActivity(ownRoots);
    return scene;
}

void SceneList::Unload(Scene& scene) {
    Empty(scene);
    scene.EndLife();
    // Its objects point at it for as long as their memory lasts.
    const auto place = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
    World::Current().lifecycle.Bury(std::move(*place));
    World::Current().lifecycle.HandBackMemoryAtFrameEnd();
    loaded.erase(place);
}

void SceneList::Empty(Scene& scene) {
    // A destroy hook may make further objects.
    while (!scene.roots.empty()) World::Current().lifecycle.DestroyNow(scene.GetRoots());
}

void SceneList::Clear() {
    while (!loaded.empty()) Unload(*loaded.back());
    // A destroy hook in one scene may make objects in the other, so both are emptied in turn until
    // neither holds any.
    while (!kept.roots.empty() || !waiting.roots.empty()) {
        Empty(waiting);
        Empty(kept);
    }
    Empty(backstage);
    // Requests still queued are dropped without being marked done.
    requests.clear();
}

std::vector<Ref<Scene>> SceneList::GetLoaded() const {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : loaded) scenes.emplace_back(*scene);
    return scenes;
}

std::vector<Scene*> SceneList::GetLive() {
    std::vector<Scene*> scenes{&kept, &waiting};
    for (const auto& scene : loaded) scenes.push_back(scene.get());
    return scenes;
}

Scene& SceneList::GetGameScene() {
    for (const auto& scene : loaded) {
        // Among several, the scene loaded earliest is the game scene.
        if (!scene->resident) return *scene;
    }
    return waiting;
}

}  // namespace fennick
