#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/component.h"

class btCollisionShape;

namespace fennick {

class RigidBody;
struct ColliderState;

/// Where a ray or a sweep met a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    /// The object of the collider's body, or else the collider's own.
    SceneObject& Object() const;
};

/// A contact between two solid colliders, as one of them sees it.
struct Collision {
    /// The other one.
    Ref<Collider> collider;
    Ref<Collider> ownCollider;
    Vec3 point;
    /// Points away from the other collider.
    Vec3 normal;
    /// The other's velocity less this one's, just before they met.
    Vec3 relativeVelocity;

    /// The object of the other collider's body, or else that collider's own.
    SceneObject& Object() const;
};

/// A shape that blocks bodies or, as a trigger, notices them. It belongs to the nearest `RigidBody` at or above it.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);
    ~Collider() override;

    /// Two colliders rub with the geometric mean of their frictions, and rebound with the greater bounce (0 to 1).
    float friction = 0.6f;
    float bounce = 0;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on);
    /// The middle of the shape, in the object's space.
    Vec3 GetCenter() const;
    void SetCenter(Vec3 local);
    Ref<RigidBody> GetBody() const;

    // These are in the world, and also answer for a hidden or disabled collider.
    Bounds GetBounds() const;
    /// A point inside the collider is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Tests this collider alone.
    std::optional<RayHit> CastRay(const Ray& ray, float maxDistance) const;
    /// Three corners for each triangle; cross(b - a, c - a) points outwards. Round shapes are faceted.
    void AppendTriangles(std::vector<Vec3>& corners) const;

protected:
    Collider();

    /// To be called when what `MakeShape` would give has changed.
    void Reshape();

    std::optional<Vec3> center;

private:
    friend struct ColliderState;

    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) = 0;
    virtual Vec3 GetDefaultCenter() const { return kZero; }
    virtual Quat GetShapeRotation() const { return kNoRotation; }

    void OnEnable() final;
    void OnDisable() final;
    void OnObjectChanged(ObjectChange change) final;
    ColliderState& GetCurrentState() const;

    bool trigger = false;
    std::unique_ptr<ColliderState> state;
};

}  // namespace fennick
