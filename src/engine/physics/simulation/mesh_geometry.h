#pragma once

#include "engine/model/model.h"
#include "engine/physics/simulation/bullet.h"

namespace fennick {

/// A mesh, and its matrix into a collider's space.
struct PlacedMesh {
    const Mesh* mesh;
    Mat4 matrix;

    bool operator==(const PlacedMesh&) const = default;
};

/// The meshes of the object's own model, or else of all the models below it. Children that are hidden or have a solid
/// collider of their own are left out.
std::vector<PlacedMesh> FindModelMeshes(const SceneObject& object);

/// The triangles of a mesh collider, with their tree and their hull, each made when first needed.
class MeshGeometry {
public:
    explicit MeshGeometry(const std::vector<PlacedMesh>& meshes);
    /// Shared between the objects that show one model.
    static std::shared_ptr<MeshGeometry> OfModel(const SceneObject& object);
    static std::unique_ptr<btCollisionShape> MakeShape(const std::shared_ptr<MeshGeometry>& geometry, Vec3 scale,
                                                       bool convex);

private:
    const std::vector<btVector3>& GetHull();
    btBvhTriangleMeshShape& GetTree();

    std::vector<Vec3> positions;
    std::vector<int> indices;
    std::vector<btVector3> hull;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

}  // namespace fennick
