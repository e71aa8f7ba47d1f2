#pragma once

#include "engine/render/draw/gpu.h"
#include "engine/render/flat_mesh.h"

namespace fennick {

/// Draws flat meshes. Blending and the depth test are as the caller has set them.
class FlatDrawer {
public:
    explicit FlatDrawer(Gpu& gpu);

    void Draw(const FlatMesh& mesh, const Mat4& toClip);

private:
    Gpu& gpu;
    GlVertexArray array;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
    std::vector<PlainVertex> vertices;
};

}  // namespace fennick
