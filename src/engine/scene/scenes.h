#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/scene_object.h"

namespace fennick {

class ContentNode;

/// Objects that are loaded and unloaded together.
class Scene : public Tracked {
public:
    Scene(std::string address, bool live) : address(std::move(address)), live(live) {}

    const std::string address;

    /// False while the scene is being built, and always for the one that holds the templates.
    bool IsLive() const { return live; }
    std::vector<SceneObject*> GetRoots() const;
    /// Follows a path that starts with a root's name; see `SceneObject::FindChild`.
    Ref<SceneObject> FindObject(std::string_view path) const;
    std::string GetDebugName() const override { return address; }

private:
    friend class SceneList;
    friend class SceneObject;

    SceneObject::List roots;
    bool live;
    bool resident = false;
};

/// A field that names a scene, checked when the content loads.
struct SceneAddress {
    static SceneAddress FromContent(const ContentNode& node);

    std::string text;
};

/// `Single` unloads every other scene.
enum class LoadMode { Single, Additive };

/// Follows one load or unload. Requests are carried out in order, at the start of the next frame.
class SceneRequest {
public:
    /// False for a default handle, which follows nothing.
    explicit operator bool() const { return state != nullptr; }
    bool IsDone() const { return state && state->done; }
    bool HasFailed() const { return state && state->failed; }
    /// The scene that was loaded, for as long as it lasts.
    Ref<Scene> GetScene() const { return state ? state->scene : nullptr; }
    /// Calls when the request is done, even if it failed; at once if it is done already.
    void WhenDone(const Owner& owner, std::function<void()> call) const;

private:
    friend class SceneList;
    struct State {
        bool done = false;
        bool failed = false;
        Ref<Scene> scene;
        Event<> onDone;
    };

    std::shared_ptr<State> state;
};

/// The loaded scenes. A scene's address is its path below content/scenes, without ".yaml".
namespace Scenes {

bool Exists(const std::string& address);
SceneRequest Load(const std::string& address, LoadMode mode);
/// By its place in the scene list of content/settings/world.yaml.
SceneRequest Load(int buildIndex, LoadMode mode);
/// Unloads what `load` loaded, or will have loaded by then. With no such scene it completes and does nothing.
SceneRequest Unload(const SceneRequest& load);
/// Loads inside the call, and raises content mistakes to the caller.
Scene& LoadNow(const std::string& address, LoadMode mode);

/// Oldest first.
std::vector<Ref<Scene>> GetLoaded();
/// Where objects made at run time go: the oldest loaded scene that is not `resident`.
/// While there is none, they wait for the next.
Scene& GetGameScene();

/// Follows a path from the roots of every scene.
Ref<SceneObject> FindObject(std::string_view path);
/// Kept objects first, then scene by scene, depth first.
std::vector<Component*> GetComponents(Search search);

/// These look at every component there is: keep the result rather than search in each frame.
template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
    return FirstComponentOfType<T>(GetComponents(search));
}
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    return ComponentsOfType<T>(GetComponents(search));
}

}  // namespace Scenes
}  // namespace fennick
