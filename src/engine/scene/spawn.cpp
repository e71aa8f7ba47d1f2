/*
 * Copies an object and everything below it in two passes, then places the copy. The first pass
 * builds the tree in the backstage scene and records the counterpart of each original; the second
 * copies the described fields, so a reference to an object built late in the first pass can
 * already be led to its copy. Both passes share `remap` and `components`, which only grow, so each
 * `ObjectCopier` serves a single call.
 */
#include "engine/scene/spawn.h"

#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace fennick {

/// Makes one copy: first the objects and components, then their fields, then it is put in place.
class ObjectCopier {
public:
    /// Returns the counterpart of `wanted`.
    Tracked& Copy(const SceneObject& original, const Tracked& wanted, const Placement& placement) {
        SceneObject& copy = CopyTree(original, nullptr);
        // The casts to void give the address of the whole object, which may differ from that of
        // its `Component` part and which `TypeInfo::Copy` expects.
        for (const auto& [from, to, type] : components) {
            type->Copy(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), remap);
        }

        // It stays hidden until it stands where its creation hooks expect it.
        copy.activeSelf = false;
        // The parent comes first, because a world position is turned into a local one through it.
        // Under an unturned, unscaled parent at x = 10, a position of x = 12 becomes a local x of
        // 2.
        if (placement.parent) {
            copy.SetParent(placement.parent, Keep::LocalPose);
        } else {
            copy.Relink(Scenes::GetGameScene(), nullptr, Keep::LocalPose);
        }
        if (placement.position) copy.SetPosition(*placement.position);
        if (placement.rotation) copy.SetRotation(*placement.rotation);
        // Inside a physics step the setters above note a move, which would draw the copy gliding
        // in from the original's pose.
        copy.SkipSmoothing();
        Tracked& counterpart = *remap.copies.at(&wanted);
        copy.SetActive(original.activeSelf);
        return counterpart;
    }

private:
    struct Pair {
        const Component* from;
        Component* to;
        const TypeInfo* type;
    };

    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent) {
        SceneObject& copy = SceneObject::Make(original.name, World::Current().scenes.backstage, parent);
        remap.copies[&original] = &copy;
        copy.tag = original.tag;
        copy.layer = original.layer;
        copy.isStatic = original.isStatic;
        copy.activeSelf = original.activeSelf;
        copy.SetLocalPosition(original.GetLocalPosition());
        copy.SetLocalRotation(original.GetLocalRotation());
        copy.SetLocalScale(original.GetLocalScale());
        copy.SkipSmoothing();
        for (const Component* component : original.GetComponents()) {
            const TypeInfo* type = TypeRegistry::Find(typeid(*component));
            if (!type) throw Error("{} cannot be copied: it is not a CONTENT_TYPE", component->GetDebugName());
            copy.Attach(type->createComponent());
            Component& added = *copy.components.back();
            // This is not a described field, so the second pass would leave it out.
            added.SetEnabled(component->IsEnabled());
            remap.copies[component] = &added;
            components.push_back({component, &added, type});
        }
        for (const auto& child : original.children) CopyTree(*child, &copy);
        return copy;
    }

    Remap remap;
    std::vector<Pair> components;
};

Ref<SceneObject> Spawn(const Ref<SceneObject>& original, const Placement& placement) {
    return static_cast<SceneObject&>(ObjectCopier().Copy(*original, *original, placement));
}

Component& SpawnWithObject(const Component& original, const Placement& placement) {
    return static_cast<Component&>(ObjectCopier().Copy(original.Object(), original, placement));
}

}  // namespace fennick
