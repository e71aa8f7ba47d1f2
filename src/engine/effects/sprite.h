#pragma once

#include "engine/render/flat_renderer.h"

namespace fennick {

/// A picture in the world: upright in its object's x-y plane, or turned to the camera.
class Sprite : public FlatRenderer {
public:
    static void Describe(Schema<Sprite>& schema);

    void Paint(FlatMesh& mesh, const Viewpoint& view) override;

    Ref<Texture> image;
    Color color;
    Vec2 size{1, 1};
    bool facesCamera = false;
    bool additive = false;
};

}  // namespace fennick
