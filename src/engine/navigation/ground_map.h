#pragma once

#include "engine/navigation/ground_layer.h"

namespace fennick {

/// What a scene gives to build a mesh from, in world space.
struct GroundSource {
    /// Three corners for each.
    std::vector<Vec3> triangles;
    std::vector<AreaVolume> volumes;
    std::optional<Bounds> limits;
};

/// A square of the map.
struct GroundTile {
    glm::ivec2 place;
    std::vector<GroundLayer> layers;
    /// The triangles that are gentle enough to stand on.
    std::vector<Vec3> floors;
    /// The floors over each square of a grid laid on the tile, as indices of their first corners: those of square i
    /// run from floorsFrom[i] to floorsFrom[i + 1] in floorsOver. A query looks at a few of them, not at all.
    std::vector<std::uint32_t> floorsFrom;
    std::vector<std::uint32_t> floorsOver;
};

/// The cells of a scene where a walker fits, and the true height of the floor under them.
class GroundMap {
public:
    GroundMap(const GroundSource& source, WalkerShape walker);

    /// Removes each patch of connected ground that is smaller than this, in square units.
    void RemoveIslands(float smallestArea);

    bool IsEmpty() const;
    const WalkerShape& GetShape() const { return shape; }
    const Bounds& GetBounds() const { return bounds; }
    std::span<const GroundTile> GetTiles() const { return tiles; }

    /// The height of the floor at a point of one layer. The point's own height is a last resort.
    float GetFloorHeight(glm::ivec2 place, int layer, Vec3 point) const;

private:
    /// A cell of the map, with its place among all the cells of a storey.
    struct Cell {
        GroundLayer* layer;
        int index;
        glm::ivec2 place;
    };

    int IndexOf(glm::ivec2 tile) const { return tile.x + tile.y * tileCount.x; }
    std::vector<std::vector<Vec3>> SortIntoTiles(std::span<const Vec3> triangles) const;
    void SortFloors(GroundTile& tile) const;
    Vec3 GetCorner(glm::ivec2 tile) const { return bounds.min + Vec3(tile.x, 0, tile.y) * kNavTileSize; }
    /// Takes the seed by value: it refills the patch, which the seed may have come from.
    void CollectPatch(Cell seed, std::vector<Cell>& patch);  // NOLINT(performance-unnecessary-value-param)

    WalkerShape shape;
    Bounds bounds;
    glm::ivec2 tileCount;
    std::vector<GroundTile> tiles;
};

}  // namespace fennick
