#pragma once

#include "engine/physics/collider.h"

namespace fennick {

/// A ball. It grows with the largest of the object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    float GetRadius() const { return radius; }
    void SetRadius(float local);

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;

    float radius = 0.5f;
};

}  // namespace fennick
