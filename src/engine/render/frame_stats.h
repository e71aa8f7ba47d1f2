#pragma once

namespace fennick {

/// What one frame handed to GL, over all cameras and the screens.
struct FrameStats {
    int draws = 0;
    int triangles = 0;
};

/// Of the last frame that was drawn.
FrameStats GetFrameStats();

}  // namespace fennick
