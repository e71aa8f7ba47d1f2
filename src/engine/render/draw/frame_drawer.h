#pragma once

#include "engine/render/draw/flat_drawer.h"

namespace fennick {

class RenderSystem;

/// Draws one whole frame.
class FrameDrawer {
public:
    explicit FrameDrawer(RenderSystem& scene) : scene(scene) {}

    FrameStats Draw();

private:
    void DrawOverlay(glm::ivec2 size);

    RenderSystem& scene;
    Gpu gpu;
    FlatDrawer flats{gpu};
    FlatMesh flatMesh;
};

}  // namespace fennick
