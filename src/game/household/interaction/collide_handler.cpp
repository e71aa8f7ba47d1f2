/*
 * Keeps a map from colliders to interactables. Creation fills it from each root of the scene,
 * hidden children included, and later changes go through AddObject and RemoveObject.
 */
#include "game/household/interaction/collide_handler.h"

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "game/household/objects/interactable_object.h"

namespace fennick {

CONTENT_TYPE(CollideHandler);

void CollideHandler::OnCreate() {
    for (const SceneObject* root : Object().GetScene().GetRoots()) {
        for (const auto& object : root->FindAllInChildren<InteractableObject>(Search::IncludeHidden)) {
            AddObject(object->naturalCollider, object);
        }
    }
}

void CollideHandler::AddObject(const Ref<Collider>& collider, const Ref<InteractableObject>& object) {
    // An object without a collider is skipped, as no hit could lead to it. To give a known
    // collider another object, remove it first, because emplace leaves an existing entry as it is.
    if (collider) dictInteractableObject.emplace(collider, object);
}

void CollideHandler::RemoveObject(const Ref<Collider>& collider) { dictInteractableObject.erase(collider); }

Ref<InteractableObject> CollideHandler::TryGetObject(const Ref<Collider>& collider) const {
    const auto found = dictInteractableObject.find(collider);
    return found == dictInteractableObject.end() ? nullptr : found->second;
}

void CollideHandler::ResetDicts() { dictInteractableObject.clear(); }

}  // namespace fennick
