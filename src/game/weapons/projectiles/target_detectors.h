#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/world/breakables/breakable_object.h"
#include "game/world/breakables/fire.h"

namespace fennick {

/// A trigger volume that keeps a list of the `Item`s inside it. The list follows the trigger alone: an item that is
/// destroyed inside stays listed, and one with two colliders inside is listed twice.
template <class Self, class Item>
class TargetDetector : public Component {
public:
    static constexpr int kDetectorLayer = 12;

    /// A new child of `parent`, where the parent is, with one trigger collider of kind T at its defaults.
    template <std::derived_from<Collider> T>
    static Ref<Self> Create(const Ref<SceneObject>& parent) {
        const Ref<SceneObject> object = SceneObject::Create(Self::kObjectName, parent);
        const Ref<Self> detector = object->template Add<Self>();
        detector->template Init<T>();
        return detector;
    }

    using Component::Remove;
    static void Remove(const Ref<Self>& detector) {
        if (detector) detector->Object().Destroy();
    }

    /// Replaces the trigger colliders by one new one of kind T.
    template <std::derived_from<Collider> T>
    void Init() {
        for (const Ref<Collider>& collider : colliders) {
            if (collider) collider->Remove();
        }
        colliders.clear();
        AddCollider<T>();
    }

    template <std::derived_from<Collider> T>
    Ref<T> AddCollider() {
        const Ref<T> collider = Object().template Add<T>();
        collider->SetTrigger(true);
        colliders.push_back(collider);
        return collider;
    }

    const Ref<RigidBody>& Rigidbody() const { return rigidbody; }
    const std::vector<Ref<Collider>>& Colliders() const { return colliders; }

protected:
    void OnCreate() override {
        rigidbody = Object().template Add<RigidBody>();
        rigidbody->SetKinematic(true);
        Object().SetLayer(kDetectorLayer);
    }

    void OnTriggerBegin(Collider& other) override {
        if (const Ref<Item> item = other.Object().template Find<Item>()) items.push_back(item);
    }

    void OnTriggerEnd(Collider& other) override {
        const Ref<Item> item = other.Object().template Find<Item>();
        if (!item) return;
        static_cast<Self&>(*this).OnItemLeft(*item);
        if (const auto found = std::ranges::find(items, item); found != items.end()) items.erase(found);
    }

    void OnItemLeft(Item& /*item*/) {}

    Ref<RigidBody> rigidbody;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<Item>> items;
};

/// The fires inside a volume. One that leaves is no longer being put out.
class FireDetector : public TargetDetector<FireDetector, Fire> {
public:
    static void Describe(Schema<FireDetector>& schema);
    static constexpr const char* kObjectName = "FireDetector";

    const std::vector<Ref<Fire>>& GetFire() const { return items; }
    void OnItemLeft(Fire& fire);
};

/// The breakable props inside a volume.
class FovTargetDetector : public TargetDetector<FovTargetDetector, BreakableObject> {
public:
    static void Describe(Schema<FovTargetDetector>& schema);
    static constexpr const char* kObjectName = "SceneObject";

    const std::vector<Ref<BreakableObject>>& BreakableObjects() const { return items; }
};

}  // namespace fennick
