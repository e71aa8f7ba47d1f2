/*
 * Samples the triangles around one tile into Recast's height cells and returns the walkable
 * storeys as plain arrays. Steep triangles are marked first, then spans without footing or
 * headroom are dropped, volumes repaint or remove ground, and what remains shrinks by the walker's
 * radius. The work covers a margin round the tile, which is trimmed off at the end so that
 * neighbouring tiles agree at their seam.
 */
#include "engine/navigation/ground_layer.h"

#include <recastnavigation/Recast.h>

#include "base/error.h"

namespace fennick {
namespace {

// The stored form of area 0, since cells hold the area's place plus one.
constexpr std::uint8_t kPlainGround = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done, const Bounds& tile) {
    if (!done) throw Error("the ground near x {}, z {} is too intricate to navigate", tile.min.x, tile.min.z);
}

// Rounded up, so the body never overlaps a wall: a radius of 0.3 is 1.2 cells and counts as 2.
int RadiusInCells(const WalkerShape& shape) { return CeilToInt(shape.radius / kNavCellSize); }

// Erosion also eats inwards from the edge of the sampled field, so the margin must be wider than
// the radius or the tile itself would lose ground.
int MarginInCells(const WalkerShape& shape) { return RadiusInCells(shape) + 2; }

void Mark(rcContext& context, const AreaVolume& volume, rcCompactHeightfield& field) {
    const UprightBox& box = volume.box;
    const Vec3 half = box.halfSize;
    // The corners go round the base in order, as Recast needs for a convex outline.
    const std::array corners{box.PointToWorld({-half.x, 0, -half.z}), box.PointToWorld({-half.x, 0, half.z}),
                             box.PointToWorld({half.x, 0, half.z}), box.PointToWorld({half.x, 0, -half.z})};
    const auto area = static_cast<std::uint8_t>(volume.areaIndex ? *volume.areaIndex + 1 : GroundLayer::kNoGround);
    rcMarkConvexPolyArea(&context, &corners[0].x, corners.size(), box.center.y - half.y, box.center.y + half.y, area,
                         field);
}

GroundLayer CopyOf(const rcHeightfieldLayer& layer) {
    const auto cellsOf = [](const std::uint8_t* cells) {
        // Holds because the field is `kNavTileCells` plus two margins wide, and the layers come
        // without the margins.
        return std::vector(cells, cells + std::ptrdiff_t{kNavTileCells} * kNavTileCells);
    };
    return {.bounds = {{layer.bmin[0], layer.bmin[1], layer.bmin[2]}, {layer.bmax[0], layer.bmax[1], layer.bmax[2]}},
            .usedMin = {layer.minx, layer.hmin, layer.miny},
            .usedMax = {layer.maxx, layer.hmax, layer.maxy},
            .heights = cellsOf(layer.heights),
            .areas = cellsOf(layer.areas),
            .connections = cellsOf(layer.cons)};
}

}  // namespace

bool IsGentle(const Vec3* triangle, const WalkerShape& shape) {
    // The normal's length cancels out, so size doesn't matter. A triangle with no area gives 0 > 0
    // and is not gentle, and with a slope limit up to 90 degrees a gentle one is never upright.
    const Vec3 normal = cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    return std::abs(normal.y) > length(normal) * std::cos(glm::radians(shape.slopeDegrees));
}

float GetTileMargin(const WalkerShape& shape) { return static_cast<float>(MarginInCells(shape)) * kNavCellSize; }

std::vector<GroundLayer> BuildGroundLayers(const Bounds& tile, std::span<const Vec3> triangles,
                                           std::span<const AreaVolume> volumes, const WalkerShape& shape) {
    if (triangles.empty()) return {};
    const int height = RoundToInt(shape.height / kNavCellHeight);
    const int step = RoundToInt(shape.step / kNavCellHeight);
    const int width = kNavTileCells + 2 * MarginInCells(shape);
    const Vec3 margin = Flat(Vec3(GetTileMargin(shape)));
    const Bounds padded{tile.min - margin, tile.max + margin};

    std::vector<std::uint8_t> areas;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        areas.push_back(IsGentle(&triangles[i], shape) ? kPlainGround : GroundLayer::kNoGround);
    }

    rcContext context(false);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(
        rcCreateHeightfield(&context, *solid, width, width, &padded.min.x, &padded.max.x, kNavCellSize,
                            kNavCellHeight) &&
            rcRasterizeTriangles(&context, &triangles[0].x, areas.data(), static_cast<int>(areas.size()), *solid, step),
        tile);
    // This filter gives ground back where something low, such as a kerb, lies within a step of it.
    // It has to run before the other two, which only take ground away.
    rcFilterLowHangingWalkableObstacles(&context, step, *solid);
    rcFilterLedgeSpans(&context, height, step, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, step, *solid, *open), tile);
    // Later volumes win over earlier ones, but none revives ground that is already gone. Marking
    // comes before the erosion, so the walker also keeps its radius away from removed ground.
    for (const AreaVolume& volume : volumes) Mark(context, volume, *open);

    const Owned<rcHeightfieldLayerSet> set(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    Require(rcErodeWalkableArea(&context, RadiusInCells(shape), *open) &&
                rcBuildHeightfieldLayers(&context, *open, MarginInCells(shape), height, *set),
            tile);

    std::vector<GroundLayer> layers;
    for (const rcHeightfieldLayer& layer : std::span(set->layers, set->nlayers)) layers.push_back(CopyOf(layer));
    return layers;
}

}  // namespace fennick
