/*
 * Copies a part's positions and normals into a buffer, shifts the positions by its weighted blend
 * shapes, then moves both by the weighted bones. The bones must come last, because the shape
 * offsets belong to the unposed part.
 */
#include "engine/render/draw/posing.h"

namespace fennick {

void PosePart(const MeshPart& part, std::span<const float> shapeWeights, std::span<const Mat4> boneMatrices,
              std::vector<ShapeVertex>& posed) {
    const size_t count = part.positions.size();
    posed.resize(count);
    for (size_t i = 0; i < count; ++i) posed[i] = {part.positions[i], part.normals[i]};

    // Shapes beyond the shorter list are left out, so a missing weight counts as 0.
    for (size_t shape = 0; shape < std::min(shapeWeights.size(), part.shapeOffsets.size()); ++shape) {
        const float weight = shapeWeights[shape];
        const std::vector<Vec3>& offsets = part.shapeOffsets[shape];
        if (weight == 0) continue;
        for (size_t i = 0; i < offsets.size(); ++i) posed[i].position += offsets[i] * weight;
    }

    if (boneMatrices.empty()) return;
    for (size_t i = 0; i < count; ++i) {
        const auto [from, facing] = posed[i];
        Vec4 position(0), normal(0);
        for (int k = 0; k < 4; ++k) {
            const float weight = part.weights[i][k];
            if (weight == 0) continue;
            const Mat4& bone = boneMatrices[part.joints[i][k]];
            position += (bone[0] * from.x + bone[1] * from.y + bone[2] * from.z + bone[3]) * weight;
            // The bone's fourth column moves points only, so a direction leaves it out. The sum is
            // not brought back to unit length here; the LIT shader normalises it.
            normal += (bone[0] * facing.x + bone[1] * facing.y + bone[2] * facing.z) * weight;
        }
        posed[i] = {position, normal};
    }
}

}  // namespace fennick
