#pragma once

namespace fennick {

/// Waits until what was drawn so far is finished, so that a frame's time includes the rasteriser's.
void FinishDrawing();

}  // namespace fennick
