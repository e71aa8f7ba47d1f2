#pragma once

#include <map>

#include "engine/scene/component.h"

namespace fennick {

class InteractableObject;

/// Knows which interactable a collider stands for. It starts with all those of its scene; one that is made later must
/// be added, or it can never be aimed at, scanned or clawed.
class CollideHandler : public Component {
public:
    /// The first object given for a collider stays.
    void AddObject(const Ref<Collider>& collider, const Ref<InteractableObject>& object);
    void RemoveObject(const Ref<Collider>& collider);
    /// Empty for a collider that is not known.
    Ref<InteractableObject> TryGetObject(const Ref<Collider>& collider) const;
    void ResetDicts();

private:
    void OnCreate() override;

    std::map<Ref<Collider>, Ref<InteractableObject>> dictInteractableObject;
};

}  // namespace fennick
