#pragma once

#include "engine/physics/collider.h"

namespace fennick {

/// A cylinder with round ends.
class CapsuleCollider : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    float GetRadius() const { return radius; }
    void SetRadius(float local);
    /// From tip to tip.
    float GetHeight() const { return height; }
    void SetHeight(float local);
    /// The direction of its length, in the object's space.
    void SetAxis(Vec3 local);

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;
    Quat GetShapeRotation() const override;

    float radius = 0.5f;
    float height = 2;
    Vec3 axis = kUp;
};

}  // namespace fennick
