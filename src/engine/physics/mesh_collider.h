#pragma once

#include "engine/physics/collider.h"

namespace fennick {

class MeshGeometry;
struct Mesh;

/// The triangles of the object's model, or their convex hull. On a dynamic body it is always the hull.
class MeshCollider : public Collider {
public:
    static void Describe(Schema<MeshCollider>& schema);

    bool IsConvex() const { return convex; }
    void SetConvex(bool on);
    /// Takes a copy of these triangles in place of the model's.
    void SetMesh(const Mesh& mesh);

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;

    bool convex = false;
    std::shared_ptr<MeshGeometry> geometry;
};

}  // namespace fennick
