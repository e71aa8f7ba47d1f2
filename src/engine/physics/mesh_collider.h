#pragma once

#include "engine/physics/collider.h"

namespace fennick {

class MeshGeometry;
struct Mesh;
struct MeshPart;

/// The triangles of the object's model, or their convex hull. On a dynamic body it is always the hull.
class MeshCollider : public Collider {
public:
    static void Describe(Schema<MeshCollider>& schema);

    bool IsConvex() const { return convex; }
    void SetConvex(bool on);
    /// Takes a copy of these triangles in place of the model's.
    void SetMesh(const Mesh& mesh);
    /// Takes triangles made by `BuildGeometry`.
    void SetGeometry(std::shared_ptr<MeshGeometry> triangles);
    /// A copy of a surface's triangles with their tree built, which is most of the work of a new shape. It touches
    /// nothing else, so it can be made on a thread of its own and handed to `SetGeometry` on the game's.
    static std::shared_ptr<MeshGeometry> BuildGeometry(const MeshPart& surface);

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;

    bool convex = false;
    std::shared_ptr<MeshGeometry> geometry;
};

}  // namespace fennick
