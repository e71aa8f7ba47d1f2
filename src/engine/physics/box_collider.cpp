/*
 * Gives a box its size and centre, either from an explicit size or from the bounds of the object's
 * model. The fitted bounds are worked out when first needed and then kept, and they supply both
 * values so that the box stays over the model.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/simulation/mesh_geometry.h"
#include "engine/scene/schema.h"

namespace fennick {

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("size", &BoxCollider::size);
    schema.AfterLoad([](const BoxCollider& box) {
        if (box.size && glm::any(glm::lessThanEqual(*box.size, kZero))) throw Error("a box's size must be positive");
    });
}

Vec3 BoxCollider::GetSize() const { return size ? *size : GetFit().GetSize(); }

void BoxCollider::SetSize(Vec3 local) {
    size = local;
    Reshape();
}

// An explicit size also moves the default centre to the object's origin, even if the model lies
// off to one side.
Vec3 BoxCollider::GetDefaultCenter() const { return size ? kZero : GetFit().GetCenter(); }

const Bounds& BoxCollider::GetFit() const {
    if (!fit.IsEmpty()) return fit;
    for (const auto& [mesh, matrix] : FindModelMeshes(Object())) fit.Include(mesh->bounds.Transformed(matrix));
    if (fit.IsEmpty()) fit = Bounds::Around(kZero, kOne);

    constexpr float kSheetThickness = 0.001f;
    constexpr float kSlabThickness = 0.5f;
    // Only the underside moves, so one still walks on the visible surface. A flat floor at y = 0
    // gets a box from -0.5 to 0.
    if (fit.GetSize().y < kSheetThickness) fit.min.y -= kSlabThickness;
    return fit;
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) {
    // The margin rounds the edges, which would make a groove of every seam between tiles.
    constexpr float kMargin = 0.001f;
    // Bullet takes half extents. The lower limit keeps them larger than the margin, even at a
    // scale of zero.
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(GetSize() * scale) / 2.f, 2 * kMargin)));
    box->setMargin(kMargin);
    return box;
}

CONTENT_TYPE(BoxCollider);

}  // namespace fennick
