#pragma once

namespace fennick {

/// What one frame handed to GL, over all cameras and the screens.
struct FrameStats {
    int draws = 0;
    int triangles = 0;
    /// Of those, what the cameras that draw to textures handed over, as a minimap's does.
    int textureDraws = 0;
    int textureTriangles = 0;
};

/// Of the last frame that was drawn.
FrameStats GetFrameStats();

}  // namespace fennick
