/*
 * Turns the meshes under a scene object into Bullet collision shapes, either exact triangles or a
 * convex hull. FindModelMeshes collects the meshes with their matrices, OfModel looks up or makes
 * the shared geometry for that list, and MakeShape puts a scaled shape on top. The tree and the
 * hull are built unscaled on first use and then kept, so colliders of different scales can share
 * them.
 */
#include "engine/physics/simulation/mesh_geometry.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/system.h"

namespace fennick {
namespace {

/// The geometry that colliders share, by its first mesh.
class GeometryCache : public System {
public:
    // `meshes` serves as the key, matched by mesh address and exact matrix. An address alone
    // cannot tell that its mesh is gone, so `first` is held to show when the entry is out of date.
    struct Entry {
        Ref<const Mesh> first;
        std::vector<PlacedMesh> meshes;
        std::shared_ptr<MeshGeometry> geometry;
    };
    std::vector<Entry> entries;
};

/// Triangles at some scale. It keeps them alive for as long as contacts may use it.
class ScaledTriangles : public btScaledBvhTriangleMeshShape {
public:
    ScaledTriangles(std::shared_ptr<MeshGeometry> geometry, btBvhTriangleMeshShape& tree, Vec3 scale)
        : btScaledBvhTriangleMeshShape(&tree, ToBullet(scale)), geometry(std::move(geometry)) {}

private:
    // The base class has only a bare pointer to the tree inside this geometry.
    std::shared_ptr<MeshGeometry> geometry;
};

/// With an `owner`, only the meshes of the model that it is, or is a node of.
void CollectMeshes(const SceneObject& object, const Mat4& matrix, const SceneObject* owner,
                   std::vector<PlacedMesh>& found) {
    for (const Ref<MeshRenderer>& renderer : object.FindAll<MeshRenderer>()) {
        const Ref<SceneObject> root = renderer->GetModelRoot();
        if (owner && root && !owner->IsWithin(*root)) continue;
        if (renderer->mesh) found.push_back({renderer->mesh.Get(), matrix});
    }
    for (const Ref<SceneObject>& child : object.GetChildren()) {
        const Ref<Collider> own = child->Find<Collider>();
        // Leaves out the whole branch below the child, too. A trigger does not claim its meshes,
        // so a child with one still counts.
        if (!child->IsActiveSelf() || (own && !own->IsTrigger())) continue;
        const Mat4 local = ComposeMatrix(child->GetLocalPosition(), child->GetLocalRotation(), child->GetLocalScale());
        CollectMeshes(*child, matrix * local, owner, found);
    }
}

}  // namespace

std::vector<PlacedMesh> FindModelMeshes(const SceneObject& object) {
    std::vector<PlacedMesh> found;
    CollectMeshes(object, Mat4(1), &object, found);
    // Nothing belonged to the object's own model, so the second pass takes the models below it
    // whichever they are.
    if (found.empty()) CollectMeshes(object, Mat4(1), nullptr, found);
    return found;
}

MeshGeometry::MeshGeometry(const std::vector<PlacedMesh>& meshes) {
    for (const auto& [mesh, matrix] : meshes) {
        for (const MeshPart& part : mesh->parts) {
            // Indices count from the start of their own part, so they are shifted by the positions
            // already stored. After a part of 4 positions, index 2 of the next becomes 6. The
            // part's own positions must therefore be added afterwards.
            for (const std::uint32_t index : part.indices)
                indices.push_back(static_cast<int>(positions.size() + index));
            for (const Vec3& position : part.positions) positions.emplace_back(matrix * Vec4(position, 1));
        }
    }
}

MeshGeometry::MeshGeometry(const MeshPart& part)
    : positions(part.positions), indices(part.indices.begin(), part.indices.end()) {}

void MeshGeometry::BuildTree() {
    if (!indices.empty()) GetTree();
}

std::shared_ptr<MeshGeometry> MeshGeometry::OfModel(const SceneObject& object) {
    const std::vector<PlacedMesh> meshes = FindModelMeshes(object);
    // An empty list has no first mesh to file it under, so it is not cached.
    if (meshes.empty()) return std::make_shared<MeshGeometry>(meshes);
    auto& entries = SystemOf<GeometryCache>().entries;
    // Must precede the search, or a new mesh at the address of a dead one could be given the old
    // geometry.
    std::erase_if(entries, [](const GeometryCache::Entry& entry) { return !entry.first; });
    const auto known = std::ranges::find(entries, meshes, &GeometryCache::Entry::meshes);
    if (known != entries.end()) return known->geometry;
    entries.push_back({meshes[0].mesh, meshes, std::make_shared<MeshGeometry>(meshes)});
    return entries.back().geometry;
}

// Gives null for a geometry without triangles, which also keeps GetHull and GetTree from reading a
// first position that is not there. The caller has to expect it.
std::unique_ptr<btCollisionShape> MeshGeometry::MakeShape(const std::shared_ptr<MeshGeometry>& geometry, Vec3 scale,
                                                          bool convex) {
    if (geometry->indices.empty()) return nullptr;
    if (!convex) return std::make_unique<ScaledTriangles>(geometry, geometry->GetTree(), scale);

    constexpr float kSkin = 0.01f;
    auto shape = std::make_unique<btConvexHullShape>();
    shape->setMargin(kSkin);
    // The false puts off the bounds, which would otherwise be worked out again for each point; the
    // call after the loop does it once.
    for (const btVector3& point : geometry->GetHull()) shape->addPoint(point * ToBullet(scale), false);
    shape->recalcLocalAabb();
    return shape;
}

const std::vector<btVector3>& MeshGeometry::GetHull() {
    if (!hull.empty()) return hull;
    btConvexHullShape whole(&positions[0].x, static_cast<int>(positions.size()), sizeof(Vec3));
    whole.setMargin(0);
    // Bullet's simplified hull keeps contact tests cheap by using few points. If it cannot be
    // built, all the positions are used instead.
    btShapeHull simpler(&whole);
    if (simpler.buildHull(0)) {
        hull.assign(simpler.getVertexPointer(), simpler.getVertexPointer() + simpler.numVertices());
    } else {
        hull.assign(whole.getUnscaledPoints(), whole.getUnscaledPoints() + whole.getNumPoints());
    }
    return hull;
}

btBvhTriangleMeshShape& MeshGeometry::GetTree() {
    if (tree) return *tree;
    // Bullet keeps pointers into both vectors and copies nothing, so they must not change once the
    // tree exists. Three indices make a triangle: 36 of them give 12.
    triangles = std::make_unique<btTriangleIndexVertexArray>(indices.size() / 3, indices.data(), 3 * sizeof(int),
                                                             positions.size(), &positions[0].x, sizeof(Vec3));
    tree = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    return *tree;
}

}  // namespace fennick
