#pragma once

#include "engine/model/model.h"
#include "engine/physics/simulation/bullet.h"

namespace fennick {

/// A mesh, and its matrix into a collider's space.
struct PlacedMesh {
    const Mesh* mesh = nullptr;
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
    /// One surface as it stands, with no scene behind it, so that it can be made on any thread.
    explicit MeshGeometry(const MeshPart& part);
    /// Shared between the objects that show one model.
    static std::shared_ptr<MeshGeometry> OfModel(const SceneObject& object);
    static std::unique_ptr<btCollisionShape> MakeShape(const std::shared_ptr<MeshGeometry>& geometry, Vec3 scale,
                                                       bool convex);

    /// Builds the tree of the triangles now, which a shape would otherwise build when it is first made: on a
    /// thread of its own, a big surface then costs the game's thread nothing. A geometry is used by one thread at a
    /// time.
    void BuildTree();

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
