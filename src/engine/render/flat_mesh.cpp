/*
 * Gathers triangles and quads into one vertex list, one index list and a list of runs. Both shapes
 * go through `AddFan`, which drops what would not show, and starts a new run when the texture,
 * blend or clip differs from the last run's.
 */
#include "engine/render/flat_mesh.h"

namespace fennick {
namespace {

bool IsSameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

}  // namespace

void FlatMesh::AddTriangle(const Texture* texture, const std::array<FlatVertex, 3>& corners) {
    AddFan(texture, corners);
}

void FlatMesh::AddQuad(const Texture* texture, const std::array<FlatVertex, 4>& corners) { AddFan(texture, corners); }

void FlatMesh::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    blend = FlatBlend::Alpha;
    clip.reset();
}

void FlatMesh::AddFan(const Texture* texture, std::span<const FlatVertex> corners) {
    // Invisible pixels cost as much to fill as any others.
    if (std::ranges::all_of(corners, [](const FlatVertex& corner) { return corner.color.a <= 0; })) return;
    if (clip && clip->IsEmpty()) return;

    // Only the last run is compared, because joining an earlier one would change the drawing
    // order. Textures A, B, A thus make three runs.
    if (runs.empty() || runs.back().texture != texture || runs.back().blend != blend ||
        !IsSameClip(runs.back().clip, clip)) {
        runs.push_back({texture, blend, clip, static_cast<int>(indices.size()), 0});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Every triangle shares the first corner. A quad whose first vertex is 10 gives 10, 11, 12 and
    // 10, 12, 13.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        indices.insert(indices.end(), {first, first + i - 1, first + i});
        runs.back().indexCount += 3;
    }
}

}  // namespace fennick
