/*
 * Finds objects by path, in one scene or across all live ones, and offers free functions over the
 * current world's scene list. Loads by name and by number end in the same request, while `LoadNow`
 * calls the list directly. Searches across scenes follow the order of `GetLive`, so an earlier
 * scene wins.
 */
#include "engine/scene/scenes.h"

#include "engine/content/content_files.h"
#include "engine/scene/world.h"

namespace fennick {

std::vector<SceneObject*> Scene::GetRoots() const {
    std::vector<SceneObject*> found;
    for (const auto& root : roots) found.push_back(root.get());
    return found;
}

Ref<SceneObject> Scene::FindObject(std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    // The clamp is for a path without a slash: "Head" would give 5 for a length of 4, and `substr`
    // would throw.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    const bool anyDepth = first == "**";
    Ref<SceneObject> found = anyDepth ? FindObject(rest) : nullptr;
    for (auto root = roots.begin(); !found && root != roots.end(); ++root) {
        if (anyDepth || (*root)->name == first) found = (*root)->FindChild(anyDepth ? path : rest);
    }
    return found;
}

SceneAddress SceneAddress::FromContent(const ContentNode& node) {
    if (!Scenes::Exists(node.AsText())) node.Fail("there is no scene '{}'", node.AsText());
    return {node.AsText()};
}

void SceneRequest::WhenDone(const Owner& owner, std::function<void()> call) const {
    if (!owner.lifeline.IsAlive()) return;
    // A default handle has nothing to wait for, so it calls at once, although its `IsDone` is
    // false.
    if (!state || state->done) return call();
    state->onDone.Add(owner, std::move(call));
}

namespace Scenes {

bool Exists(const std::string& address) { return ContentFiles::Exists(SceneList::FileOf(address)); }

SceneRequest Load(const std::string& address, LoadMode mode) {
    return World::Current().scenes.RequestLoad(address, mode);
}

SceneRequest Load(int buildIndex, LoadMode mode) {
    const auto& addresses = World::Current().GetSettings()["scenes"].AsList();
    const bool listed = buildIndex >= 0 && buildIndex < std::ssize(addresses);
    // An index outside the list turns into an address such as "#7" and is requested like a name.
    return Load(listed ? addresses[buildIndex].AsText() : fmt::format("#{}", buildIndex), mode);
}

SceneRequest Unload(const SceneRequest& load) { return World::Current().scenes.RequestUnload(load); }

Scene& LoadNow(const std::string& address, LoadMode mode) { return World::Current().scenes.Load(address, mode); }

std::vector<Ref<Scene>> GetLoaded() { return World::Current().scenes.GetLoaded(); }

Scene& GetGameScene() { return World::Current().scenes.GetGameScene(); }

Ref<SceneObject> FindObject(std::string_view path) {
    for (const Scene* scene : World::Current().scenes.GetLive()) {
        if (const Ref<SceneObject> found = scene->FindObject(path)) return found;
    }
    return nullptr;
}

std::vector<Component*> GetComponents(Search search) {
    std::vector<Component*> found;
    for (const Scene* scene : World::Current().scenes.GetLive()) {
        for (const SceneObject* root : scene->GetRoots()) {
            // `GetComponentsBelow` skips only hidden children, so a hidden root must be passed
            // over here.
            if (search == Search::ActiveOnly && !root->IsActive()) continue;
            const std::vector<Component*> below = root->GetComponentsBelow(search);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

}  // namespace Scenes
}  // namespace fennick
