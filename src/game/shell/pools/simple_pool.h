#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Reuses short-lived objects, with one pool for each template. The member that has rested longest goes out first.
namespace SimplePool {

/// Makes the template's pool, empty. `Spawn` does so by itself.
void Init(const Ref<SceneObject>& original);

Ref<SceneObject> Spawn(const Ref<SceneObject>& original, Vec3 position, Quat rotation, bool isActive = true);
inline Ref<SceneObject> Spawn(const Ref<SceneObject>& original, bool isActive = true) {
    return Spawn(original, kZero, kNoRotation, isActive);
}

template <std::derived_from<Component> T>
Ref<T> Spawn(const Ref<T>& original, Vec3 position, Quat rotation, bool isActive = true) {
    return Spawn(Ref<SceneObject>(original->Object()), position, rotation, isActive)->template Find<T>();
}
template <std::derived_from<Component> T>
Ref<T> Spawn(const Ref<T>& original, bool isActive = true) {
    return Spawn(original, kZero, kNoRotation, isActive);
}

/// Puts a member to rest; one that is switched off already does not rejoin its pool. Any other object is destroyed.
void Despawn(const Ref<SceneObject>& object);

/// Sees to it that `qty` members rest in the pool, and returns them.
std::vector<Ref<SceneObject>> Preload(const Ref<SceneObject>& original, int qty);
/// How many members rest.
int GetStackCount(const Ref<SceneObject>& original);
/// Destroys the resting members and forgets the pool. Those that are out stay.
void ClearAllPoolType(const Ref<SceneObject>& original);
/// Forgets every pool, and destroys nothing.
void ClearPool();

}  // namespace SimplePool

}  // namespace fennick
