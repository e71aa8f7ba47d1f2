/*
 * Keeps the tree of objects, where a parent owns its children and a scene owns its roots.
 * GetSiblings finds the owning list from `parent` and `scene`, so linking and unlinking depend on
 * when those two change. Moves go through Relink, which carries the subtree to its new scene,
 * tells components through Notify and leaves activity to the Lifecycle. Destruction is handed to
 * the Lifecycle too, which keeps the memory until the frame's end.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace fennick {

SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent)
    : name(std::move(name)), scene(&scene), parent(parent) {
    parentTransform = parent;
}

// Destroying the unique_ptrs in `components` needs Component to be a complete type, as it is here.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Make(std::string name, Scene& scene, SceneObject* parent) {
    std::unique_ptr<SceneObject> made(new SceneObject(std::move(name), scene, parent));
    SceneObject& object = *made;
    object.GetSiblings().push_back(std::move(made));
    // Setting the flag directly is enough, as there are no components yet that would need a hook.
    object.active = parent ? parent->active : scene.IsLive();
    if (parent) {
        object.layer = parent->layer;
        // Only what is loaded with the scenery is part of it.
        object.isStatic = parent->isStatic && !scene.IsLive();
        parent->Notify(ObjectChange::Children);
    }
    return object;
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    // Without a parent, the object becomes a root of the game scene, or of the waiting scene when
    // no game scene is loaded.
    return Make(std::move(name), parent ? *parent->scene : Scenes::GetGameScene(), parent.Get());
}

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= Layers::kCount) throw Error("there is no layer {}", newLayer);
    // Only this object changes; its children keep their layers, unlike when content sets a layer.
    if (std::exchange(layer, newLayer) != newLayer) Notify(ObjectChange::Layer);
}

std::string SceneObject::GetPath() const { return parent ? parent->GetPath() + "/" + name : name; }

void SceneObject::SetActive(bool on) {
    if (std::exchange(activeSelf, on) != on) World::Current().lifecycle.UpdateActivity({this});
}

Ref<SceneObject> SceneObject::GetRoot() { return parent ? parent->GetRoot() : this; }

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
    if (newParent == parent) return;
    // Such a cycle would cut the objects off from the scene that owns them.
    if (newParent && newParent->IsWithin(*this)) throw Error("{} cannot be put inside itself", GetPath());
    // A null parent makes the object a root of the scene it is already in.
    Relink(newParent ? *newParent->scene : *scene, newParent.Get(), keep);
}

void SceneObject::MoveToScene(Scene& newScene) {
    // A child is detached from its parent even when it is already in that scene.
    if (parent || scene != &newScene) Relink(newScene, nullptr, Keep::WorldPose);
}

void SceneObject::KeepAcrossLoads() { MoveToScene(World::Current().scenes.kept); }

void SceneObject::Relink(Scene& newScene, SceneObject* newParent, Keep keep) {
    // A root being destroyed stays put, because the Lifecycle unlinks it itself. Objects below it
    // are not marked until its hooks have run, so those hooks can still move them out.
    if (ending) return;
    // The world pose depends on the old parent, so it is read before anything is unlinked.
    const Vec3 position = GetPosition();
    const Quat rotation = GetRotation();
    const Vec3 scale = GetWorldScale();

    // Unlink needs the old `parent` and `scene` to find the list that owns this object.
    std::unique_ptr<SceneObject> self = Unlink();
    scene = &newScene;
    parentTransform = parent = newParent;
    GetSiblings().push_back(std::move(self));
    InvalidatePose();
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        const Vec3 drift = GetWorldScale();
        Vec3 local = GetLocalScale();
        for (int axis = 0; axis < 3; ++axis) {
            // With a local and world scale of 2, a new parent scaled by 4 gives a drift of 8, so
            // local becomes 2 * 2 / 8 = 0.5 and the world scale is 2 again. An axis flattened to
            // almost zero cannot be corrected and keeps its local scale.
            if (std::abs(drift[axis]) > 1e-6f) local[axis] *= scale[axis] / drift[axis];
        }
        SetLocalScale(local);
    }
    SkipSmoothing();
    OnMoved();
    if (parent) parent->Notify(ObjectChange::Children);
    // This may run hooks, so it waits until the tree, scenes and pose are all in place.
    World::Current().lifecycle.UpdateActivity({this});
}

void SceneObject::OnMoved() {
    // Parents are done before their children, so the new scene passes down the whole subtree.
    if (parent) scene = parent->scene;
    Notify(ObjectChange::Parent);
    for (const auto& child : children) child->OnMoved();
}

std::unique_ptr<SceneObject> SceneObject::Unlink() {
    List& siblings = GetSiblings();
    const auto place = siblings.begin() + GetSiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    if (parent) parent->Notify(ObjectChange::Children);
    return self;
}

SceneObject::List& SceneObject::GetSiblings() const { return parent ? parent->children : scene->roots; }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::GetChildren() const {
    std::vector<Ref<SceneObject>> copy;
    for (const auto& child : children) copy.emplace_back(*child);
    return copy;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) {
    // An empty rest means that the path is used up, so this object is the match.
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (step == ".") return FindChild(rest);
    if (step == "..") return parent ? parent->FindChild(rest) : nullptr;

    const bool anyDepth = step == "**";
    Ref<SceneObject> found = anyDepth ? FindChild(rest) : nullptr;
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        // When a child has the right name but the rest fails below it, the search goes on with its
        // later siblings.
        if (anyDepth || (*child)->name == step) found = (*child)->FindChild(anyDepth ? path : rest);
    }
    return found;
}

int SceneObject::GetSiblingIndex() const {
    const List& siblings = GetSiblings();
    return static_cast<int>(std::ranges::find(siblings, this, &List::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (ending) return;
    List& siblings = GetSiblings();
    const auto from = siblings.begin() + GetSiblingIndex();
    // The object itself is in the list, so the upper bound is at least 0.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // In A B C D, moving B to 3 gives A C D B, and moving D to 1 gives A D B C; the others keep
    // their order.
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (from > to) std::rotate(to, from, from + 1);
    if (parent && from != to) parent->Notify(ObjectChange::Children);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Admit reads the object's activity through this pointer, so it is set first. On an active
    // object Admit calls OnCreate at once.
    component->object = this;
    World::Current().lifecycle.Admit(*components.emplace_back(std::move(component)));
}

std::vector<Component*> SceneObject::GetComponents() const {
    std::vector<Component*> found;
    found.reserve(components.size());
    for (const auto& component : components) found.push_back(component.get());
    return found;
}

std::vector<Component*> SceneObject::GetComponentsBelow(Search search) const {
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

void SceneObject::CollectComponents(Search search, std::vector<Component*>& found) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const auto& child : children) {
        // This tests each child's own switch, not `active`, so the search also works in scenes
        // that are not live. The object it starts from is not tested.
        if (child->activeSelf || search == Search::IncludeHidden) child->CollectComponents(search, found);
    }
}

void SceneObject::Destroy() { World::Current().lifecycle.DestroyLater(*this); }

void SceneObject::DestroyAfter(float seconds) {
    CallAfter(this, seconds, [this] { Destroy(); });
}

void SceneObject::DestroyNow() { World::Current().lifecycle.DestroyNow({this}); }

void SceneObject::InvalidatePose() {
    // Everything below a stale object is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (const auto& child : children) child->InvalidatePose();
    // Further moves return at the top until `worldIsStale` is cleared, so a run of changes brings
    // one notice.
    Notify(ObjectChange::Pose);
}

void SceneObject::Notify(ObjectChange change) {
    for (const auto& component : components) {
        // The loop walks the live vector, so OnObjectChanged must not attach or remove components
        // on this object. It is called without Guarded, so an exception reaches whoever made the
        // change.
        if (component->running && component->Wants(Hook::ObjectChanged)) component->OnObjectChanged(change);
    }
}

}  // namespace fennick
