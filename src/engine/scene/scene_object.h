#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace fennick {

class Component;
class Scene;

/// Which pose stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search also looks at hidden objects.
enum class Search { ActiveOnly, IncludeHidden };

/// What `Component::OnObjectChanged` reports. `Pose` and `Parent` also reach everything below the changed object.
enum class ObjectChange { Pose, Layer, Parent, Children };

/// The components among `candidates` that are a T.
template <class T, class C>
std::vector<Ref<T>> ComponentsOfType(const std::vector<C*>& candidates) {
    std::vector<Ref<T>> found;
    for (C* candidate : candidates) {
        if (T* match = dynamic_cast<T*>(candidate)) found.emplace_back(match);
    }
    return found;
}

template <class T, class Pointers>
Ref<T> FirstComponentOfType(const Pointers& candidates) {
    for (const auto& candidate : candidates) {
        if (T* match = dynamic_cast<T*>(&*candidate)) return match;
    }
    return nullptr;
}

/// A node of a scene: a pose, children and components.
class SceneObject final : public Tracked, public Transform {
public:
    /// What an object is called when nothing names it.
    static constexpr const char* kDefaultName = "Object";

    /// Makes an empty object under `parent`, or else in the current game scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
    ~SceneObject() override;

    std::string name;
    std::string tag;

    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    int GetLayer() const { return layer; }
    void SetLayer(int newLayer);
    /// Content promises that a static object never moves, so it can be batched and walked on.
    bool IsStatic() const { return isStatic; }
    /// The names from the root down, joined by slashes.
    std::string GetPath() const;
    std::string GetDebugName() const override { return GetPath(); }

    /// This object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether this object and all above it are switched on, in a loaded scene.
    bool IsActive() const { return active; }
    void SetActive(bool on);
    /// Counts the changes from active to hidden, by which a sequence knows that it has been stopped.
    int GetTimesHidden() const { return timesHidden; }

    Scene& GetScene() const { return *scene; }
    Ref<SceneObject> GetParent() const { return parent; }
    Ref<SceneObject> GetRoot();
    /// With no parent the object becomes a root of the scene that it is in. It goes last among its new siblings.
    void SetParent(const Ref<SceneObject>& newParent, Keep keep = Keep::WorldPose);
    /// Makes the object a root of another scene, with which it will be unloaded.
    void MoveToScene(Scene& newScene);
    /// Makes the object a root that no load or unload destroys.
    void KeepAcrossLoads();
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int GetChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& GetChild(int index) const { return *children.at(index); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<SceneObject>> GetChildren() const;
    /// Follows a path of names. "." stays, ".." goes up, and "**" passes any number of levels: "**/Head".
    Ref<SceneObject> FindChild(std::string_view path);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// On an active object, the component's creation and enable hooks have run when this returns.
    template <class T>
    Ref<T> Add() {
        auto component = std::make_unique<T>();
        const Ref<T> added = *component;
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);

    // T is a component type or an interface. The searches include this object, and find disabled components too.
    template <class T>
    Ref<T> Find() const {
        return FirstComponentOfType<T>(components);
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return ComponentsOfType<T>(GetComponents());
    }
    template <class T>
    Ref<T> FindInParents() const {
        const Ref<T> own = Find<T>();
        return own || !parent ? own : parent->FindInParents<T>();
    }
    template <class T>
    Ref<T> FindInChildren(Search search = Search::ActiveOnly) const {
        return FirstComponentOfType<T>(GetComponentsBelow(search));
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const {
        return ComponentsOfType<T>(GetComponentsBelow(search));
    }
    std::vector<Component*> GetComponents() const;
    /// This object's components, then its children's, depth first. `ActiveOnly` skips children that are switched off.
    std::vector<Component*> GetComponentsBelow(Search search) const;

    /// Destroys the object and all below it at the end of this frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Runs the disable and destroy hooks and empties every `Ref` now. The memory lasts until the frame's end.
    void DestroyNow();

private:
    friend class Component;
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class ObjectCopier;
    friend class Scene;
    using List = std::vector<std::unique_ptr<SceneObject>>;

    SceneObject(std::string name, Scene& scene, SceneObject* parent);
    static SceneObject& Make(std::string name, Scene& scene, SceneObject* parent);

    void InvalidatePose() override;
    void Notify(ObjectChange change);
    void Relink(Scene& newScene, SceneObject* newParent, Keep keep);
    void OnMoved();
    std::unique_ptr<SceneObject> Unlink();
    List& GetSiblings() const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;

    Scene* scene;
    SceneObject* parent;
    List children;
    std::vector<std::unique_ptr<Component>> components;
    int layer = 0;
    int timesHidden = 0;
    bool isStatic = false;
    bool activeSelf = true;
    bool active = false;
    bool ending = false;
};

}  // namespace fennick
