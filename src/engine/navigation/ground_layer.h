#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "engine/navigation/nav_settings.h"
#include "engine/navigation/upright_box.h"

namespace fennick {

/// The ground is sampled in cells, which are grouped into square tiles.
inline constexpr float kNavCellSize = 0.25f;
inline constexpr float kNavCellHeight = 0.1f;
inline constexpr int kNavTileCells = 48;
inline constexpr float kNavTileSize = kNavTileCells * kNavCellSize;

/// A box that gives the ground in it an area, or with none removes it.
struct AreaVolume {
    UprightBox box;
    std::optional<int> areaIndex;
};

/// One storey of one tile: a sheet of cells in rows along x.
struct GroundLayer {
    static constexpr std::uint8_t kNoGround = 0;

    static int CellAt(glm::ivec2 place) { return place.x + place.y * kNavTileCells; }
    float GetHeight(int cell) const { return bounds.min.y + static_cast<float>(heights[cell]) * kNavCellHeight; }

    Bounds bounds;
    /// The cells in use, and their range of heights above the bottom of the whole map.
    glm::ivec3 usedMin;
    glm::ivec3 usedMax;
    std::vector<std::uint8_t> heights;
    /// One more than the area's place in the settings, or `kNoGround`.
    std::vector<std::uint8_t> areas;
    std::vector<std::uint8_t> connections;
};

/// Either side of a triangle counts, so colliders may wind as they like.
bool IsGentle(const Vec3* triangle, const WalkerShape& shape);

/// How far beyond a tile's edge the geometry still matters to it.
float GetTileMargin(const WalkerShape& shape);

/// Finds the places in a tile where the walker fits. `triangles` holds three corners for each.
std::vector<GroundLayer> BuildGroundLayers(const Bounds& tile, std::span<const Vec3> triangles,
                                           std::span<const AreaVolume> volumes, const WalkerShape& shape);

}  // namespace fennick
