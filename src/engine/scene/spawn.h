#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace fennick {

/// Where a copy goes. What is left out stays as the original has it, relative to the new parent.
struct Placement {
    /// Without one, the copy is a root of the current game scene.
    Ref<SceneObject> parent;
    /// In the world.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Copies a template or a live object with its described fields; references and bindings that point inside the original
/// point inside the copy. If the copy is active, its creation hooks have run when this returns.
Ref<SceneObject> Spawn(const Ref<SceneObject>& original, const Placement& placement = {});

Component& SpawnWithObject(const Component& original, const Placement& placement);

/// Copies the component's whole object, and returns the component's counterpart.
template <std::derived_from<Component> T>
Ref<T> Spawn(const Ref<T>& original, const Placement& placement = {}) {
    return static_cast<T&>(SpawnWithObject(*original, placement));
}

}  // namespace fennick
