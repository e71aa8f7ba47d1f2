#pragma once

#include "engine/render/draw/gpu_mesh.h"

namespace fennick {

/// A part's vertices with its blend shapes applied and then, if there are any, its bones.
///
/// This is not left to the vertex shader: a software rasteriser looks up bone matrices a number at a time, and here one
/// pose serves every pass and camera, with no limit on bones or shapes.
void PosePart(const MeshPart& part, std::span<const float> shapeWeights, std::span<const Mat4> boneMatrices,
              std::vector<ShapeVertex>& posed);

}  // namespace fennick
