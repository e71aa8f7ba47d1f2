#pragma once

#include "engine/render/draw/flat_drawer.h"
#include "engine/render/draw/mesh_drawer.h"
#include "engine/render/lighting.h"

namespace fennick {

/// Draws one whole frame: the cameras that draw to textures, those that draw to the screen, and the overlay.
class FrameDrawer {
public:
    explicit FrameDrawer(RenderSystem& scene) : scene(scene) {}

    FrameStats Draw();
    const MeshInstances& GetInstances() const { return instances; }

private:
    void DrawToTexture(Camera& camera);
    void DrawCamera(const Camera& camera);
    void DrawOpaque(const View& view, LayerMask revealed);
    void DrawSky(const View& view);
    void DrawFlats(const View& view, bool seeThrough);
    void DrawOutlines(const View& view);
    void DrawOverlay(Vec2 size);
    const Sky& GetSky() const;

    RenderSystem& scene;
    const Sky clearDay;
    Gpu gpu;
    MeshInstances instances;
    MeshDrawer meshes{gpu, instances};
    FlatDrawer flats{gpu};
    FlatMesh flatMesh;
    GlFramebuffer textureTarget;
    /// By width and height, for the cameras that draw to textures.
    std::map<std::pair<int, int>, GlRenderbuffer> depthBuffers;
};

}  // namespace fennick
