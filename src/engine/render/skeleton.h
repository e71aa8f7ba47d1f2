#pragma once

#include <vector>

#include "engine/model/model.h"

namespace fennick {

/// How one mesh hangs on its bones.
struct Skeleton : Tracked {
    Skeleton(const Mesh& mesh, const ModelSkin& skin);

    const Mesh& mesh;
    const std::vector<Mat4>& inverseBindMatrices;
    /// For each bone, a box in its own space round the vertices that it moves.
    std::vector<Bounds> boneBounds;
};

}  // namespace fennick
