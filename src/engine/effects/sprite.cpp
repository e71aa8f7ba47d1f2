/*
 * Paints one picture as a card at its object's drawn pose, in the object's plane or in the
 * camera's.
 */
#include "engine/effects/sprite.h"

#include "engine/effects/shapes.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(Sprite);

void Sprite::Describe(Schema<Sprite>& schema) {
    schema.Extends<FlatRenderer>();
    schema.Field("image", &Sprite::image);
    schema.Field("color", &Sprite::color);
    schema.Field("size", &Sprite::size);
    schema.Field("facesCamera", &Sprite::facesCamera);
    schema.Field("additive", &Sprite::additive);
}

void Sprite::Paint(FlatMesh& mesh, const Viewpoint& view) {
    const Mat4 pose = Object().GetDrawMatrix();
    // The matrix's columns carry the object's scale: width 2 at scale 3 reaches 3 from the centre.
    Vec3 right = pose[0] * size.x / 2.f;
    Vec3 up = pose[1] * size.y / 2.f;
    if (facesCamera) {
        // Only the direction comes from the camera; the length keeps size and scale.
        right = view.rotation * kRight * length(right);
        up = view.rotation * kUp * length(up);
    }
    mesh.SetBlend(additive ? FlatBlend::Additive : FlatBlend::Alpha);
    PaintCard(mesh, image.Get(), pose[3], right, up, color);
}

}  // namespace fennick
