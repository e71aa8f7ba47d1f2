#pragma once

#include "engine/physics/collider.h"

namespace fennick {

/// A box. Without a size it fits the object's model, or is a unit cube where there is none.
class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    /// In the object's space.
    Vec3 GetSize() const;
    void SetSize(Vec3 local);

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;
    Vec3 GetDefaultCenter() const override;
    const Bounds& GetFit() const;

    std::optional<Vec3> size;
    mutable Bounds fit;
};

}  // namespace fennick
