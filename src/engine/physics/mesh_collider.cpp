/*
 * Supplies a collider with triangles, given by a caller or else taken from the object's model when
 * a shape is first made. The geometry is shared with the shapes made from it, and replacing it
 * asks for a new shape.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/mesh_geometry.h"
#include "engine/scene/schema.h"

namespace fennick {

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("convex", &MeshCollider::convex);
    schema.Copied(&MeshCollider::geometry);
}

void MeshCollider::SetConvex(bool on) {
    if (std::exchange(convex, on) != on) Reshape();
}

void MeshCollider::SetMesh(const Mesh& mesh) {
    // The identity matrix leaves the mesh where it is in the object's space.
    SetGeometry(std::make_shared<MeshGeometry>(std::vector<PlacedMesh>{{&mesh, Mat4(1)}}));
}

void MeshCollider::SetGeometry(std::shared_ptr<MeshGeometry> triangles) {
    geometry = std::move(triangles);
    Reshape();
}

std::shared_ptr<MeshGeometry> MeshCollider::BuildGeometry(const MeshPart& surface) {
    auto triangles = std::make_shared<MeshGeometry>(surface);
    triangles->BuildTree();
    return triangles;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) {
    if (!geometry) geometry = MeshGeometry::OfModel(Object());
    const Ref<RigidBody> body = GetBody();
    // A moving body gets the hull whatever `convex` says. `GetBody` skips disabled bodies, so
    // under one of those the triangles themselves are used.
    return MeshGeometry::MakeShape(geometry, scale, convex || (body && !body->IsKinematic()));
}

CONTENT_TYPE(MeshCollider);

}  // namespace fennick
