/*
 * Splits the source triangles among square tiles, samples each tile into layers of cells, and
 * keeps the gentle triangles beside them. The cells tell where a walker can be; the triangles give
 * the exact height there, which cells round off. `RemoveIslands` follows ground across tile
 * borders and drops patches that are too small. It also drops layers left empty, which renumbers
 * the others, so it belongs before a `CarvedMesh` is built or a layer is asked for by number.
 */
#include "engine/navigation/ground_map.h"

#include "base/error.h"

namespace fennick {
namespace {

constexpr int kMostTiles = 1024;
/// The squares along each side of a tile that its floors are sorted into.
constexpr int kFloorSquares = 8;
constexpr float kFloorSquareSize = kNavTileSize / kFloorSquares;
/// Set in a cell's area while the islands are counted.
constexpr std::uint8_t kCounted = 0x80;

Vec2 Plan(Vec3 v) { return {v.x, v.z}; }

// Rounds down rather than towards zero, so an offset of -0.5 lands in square -1 and not among
// those of square 0.
glm::ivec2 SquareAt(Vec3 offset, float squareSize) { return glm::floor(Plan(offset) / squareSize); }

// The top bit is free for the mark only while stored areas stay below 128.
bool IsUncountedGround(std::uint8_t area) { return area != GroundLayer::kNoGround && (area & kCounted) == 0; }

bool HasGround(const GroundLayer& layer) {
    return std::ranges::any_of(layer.areas, [](std::uint8_t area) { return area != GroundLayer::kNoGround; });
}

// Works in plan: the point is expressed as shares of the sides `u` and `v`, and the same shares
// give the height. With u = (4, 1, 0), v = (0, 0, 4) and a point 1 along x and z, the area is 16,
// both shares are 0.25 and the height is 0.25 above the first corner. The sign of the area
// cancels, so either winding works. The area must not be zero, which `IsGentle` sees to for the
// stored floors.
std::optional<float> FindHeightOn(const Vec3* triangle, Vec3 point) {
    constexpr float kEdgeTolerance = 0.0001f;
    const Vec3 u = triangle[1] - triangle[0];
    const Vec3 v = triangle[2] - triangle[0];
    const Vec3 p = point - triangle[0];
    const float area = u.x * v.z - u.z * v.x;
    const float alongU = (p.x * v.z - p.z * v.x) / area;
    const float alongV = (u.x * p.z - u.z * p.x) / area;
    // The tolerance lets a point on an edge shared by two triangles belong to at least one of them
    // despite rounding.
    if (std::min({alongU, alongV, 1 - alongU - alongV}) < -kEdgeTolerance) return std::nullopt;
    return triangle[0].y + u.y * alongU + v.y * alongV;
}

/// The mesh's outline is straightened, so a point on it may lie a cell or two beside the layer's ground.
std::optional<float> FindCellHeight(const GroundLayer& layer, Vec3 point) {
    constexpr int kFarthestCells = 2;
    const glm::ivec2 middle = SquareAt(point - layer.bounds.min, kNavCellSize);
    // The search grows from the point's own cell to 3 by 3 and then 5 by 5, so the nearest ring
    // with ground wins. Clamping lets a point just outside the tile use the cells along its
    // border.
    for (int reach = 0; reach <= kFarthestCells; ++reach) {
        for (int z = -reach; z <= reach; ++z) {
            for (int x = -reach; x <= reach; ++x) {
                const int cell = GroundLayer::CellAt(glm::clamp(middle + glm::ivec2(x, z), 0, kNavTileCells - 1));
                if (layer.areas[cell] != GroundLayer::kNoGround) return layer.GetHeight(cell);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

GroundMap::GroundMap(const GroundSource& source, WalkerShape walker) : shape(std::move(walker)) {
    for (const Vec3& corner : source.triangles) bounds.Include(corner);
    // A flat floor has no height of its own and would count as empty two lines on; this gives it
    // room above and below.
    bounds = {bounds.min - kUp, bounds.max + kUp};
    if (source.limits) bounds = {glm::max(bounds.min, source.limits->min), glm::min(bounds.max, source.limits->max)};
    // Limits that miss the triangles turn the box inside out. The map then has no tiles, and
    // `IsEmpty` is true.
    if (glm::any(glm::greaterThanEqual(bounds.min, bounds.max))) return;

    tileCount = glm::ceil(Plan(bounds.GetSize()) / kNavTileSize);
    // Dividing instead of multiplying keeps huge counts from overflowing. For 30 by 40 tiles, 1024
    // / 40 is 25 and 30 exceeds it. The divisor is at least 1, because the bounds are not empty
    // here.
    if (tileCount.x > kMostTiles / tileCount.y) {
        throw Error("the ground is {:.0f} by {:.0f}: give the mesh a size", bounds.GetSize().x, bounds.GetSize().z);
    }

    // Whatever lies beyond the limits is cut away by the volumes that fence them in.
    std::vector<AreaVolume> volumes = source.volumes;
    // Tiles start at the low corner and their number is rounded up, so they overshoot on the high
    // sides only: ground 20 wide gets two tiles, 24 wide. Each volume begins where the bounds end
    // and is far larger than the overshoot.
    for (const Vec3& side : {kRight, kForward}) {
        const Vec3 size = bounds.GetSize() + kNavTileSize;
        volumes.push_back({{bounds.GetCenter() + side * (bounds.GetExtents() + size), size}, std::nullopt});
    }

    const std::vector<std::vector<Vec3>> sorted = SortIntoTiles(source.triangles);
    for (int z = 0; z < tileCount.y; ++z) {
        for (int x = 0; x < tileCount.x; ++x) {
            const std::vector<Vec3>& triangles = sorted[IndexOf({x, z})];
            const Vec3 corner = bounds.min + Vec3(x, 0, z) * kNavTileSize;
            const Bounds box{corner, corner + Vec3(kNavTileSize, bounds.GetSize().y, kNavTileSize)};
            GroundTile tile{.place = {x, z}, .layers = BuildGroundLayers(box, triangles, volumes, shape)};
            // Only gentle triangles can be floors. Those in the margin are kept too, for points
            // that lie on or just past the tile's edge.
            for (auto first = triangles.begin(); first != triangles.end(); first += 3) {
                if (IsGentle(&*first, shape)) tile.floors.insert(tile.floors.end(), first, first + 3);
            }
            SortFloors(tile);
            // Pushing the tiles row by row along x is what lets `tiles[IndexOf(place)]` find them
            // later.
            tiles.push_back(std::move(tile));
        }
    }
}

std::vector<std::vector<Vec3>> GroundMap::SortIntoTiles(std::span<const Vec3> triangles) const {
    const float margin = GetTileMargin(shape);
    std::vector<std::vector<Vec3>> sorted(static_cast<size_t>(tileCount.x) * tileCount.y);
    for (auto first = triangles.begin(); first != triangles.end(); first += 3) {
        // Widening by the margin gives a triangle to each tile whose sampling it can affect, so it
        // may be copied several times. With a margin of 1, one that spans 11.5 to 11.8 reaches
        // 12.8 and goes to tiles 0 and 1.
        const Vec3 min = glm::min(first[0], glm::min(first[1], first[2])) - margin;
        const Vec3 max = glm::max(first[0], glm::max(first[1], first[2])) + margin;
        // A triangle wholly beyond the map ends up with `from` past `to`, and the loops skip it.
        const glm::ivec2 from = glm::max(SquareAt(min - bounds.min, kNavTileSize), 0);
        const glm::ivec2 to = glm::min(SquareAt(max - bounds.min, kNavTileSize), tileCount - 1);
        for (int z = from.y; z <= to.y; ++z) {
            for (int x = from.x; x <= to.x; ++x) {
                std::vector<Vec3>& tile = sorted[IndexOf({x, z})];
                tile.insert(tile.end(), first, first + 3);
            }
        }
    }
    return sorted;
}

void GroundMap::SortFloors(GroundTile& tile) const {
    // Enough that a point on a floor's very edge still finds it.
    constexpr float kMargin = 0.01f;
    const Vec3 corner = GetCorner(tile.place);
    const auto squaresUnder = [&](size_t first) {
        const Vec3* triangle = &tile.floors[first];
        const Vec3 min = glm::min(triangle[0], glm::min(triangle[1], triangle[2])) - kMargin;
        const Vec3 max = glm::max(triangle[0], glm::max(triangle[1], triangle[2])) + kMargin;
        // Unlike in `SortIntoTiles`, clamping both ends keeps the floors outside the tile, in its
        // outermost squares.
        return std::pair(glm::clamp(SquareAt(min - corner, kFloorSquareSize), 0, kFloorSquares - 1),
                         glm::clamp(SquareAt(max - corner, kFloorSquareSize), 0, kFloorSquares - 1));
    };
    // Counted first, then laid out in one array.
    tile.floorsFrom.assign(kFloorSquares * kFloorSquares + 1, 0);
    // Each count goes one place further on, so that the running sum yields where each square
    // starts. Counts of 2, 0 and 3 become 0, 2, 2, 5: the third square owns entries 2 to 4.
    for (size_t first = 0; first < tile.floors.size(); first += 3) {
        const auto [from, to] = squaresUnder(first);
        for (int z = from.y; z <= to.y; ++z) {
            for (int x = from.x; x <= to.x; ++x) ++tile.floorsFrom[x + z * kFloorSquares + 1];
        }
    }
    for (size_t square = 1; square < tile.floorsFrom.size(); ++square)
        tile.floorsFrom[square] += tile.floorsFrom[square - 1];
    tile.floorsOver.resize(tile.floorsFrom.back());
    // The next free entry of each square. Both passes must find the same squares for a floor, or
    // one square would write into the next.
    std::vector<std::uint32_t> filled(tile.floorsFrom.begin(), tile.floorsFrom.end() - 1);
    for (size_t first = 0; first < tile.floors.size(); first += 3) {
        const auto [from, to] = squaresUnder(first);
        for (int z = from.y; z <= to.y; ++z) {
            for (int x = from.x; x <= to.x; ++x)
                tile.floorsOver[filled[x + z * kFloorSquares]++] = static_cast<std::uint32_t>(first);
        }
    }
}

void GroundMap::RemoveIslands(float smallestArea) {
    // An area of 1 makes 16 cells of 0.0625 each, so a patch of 15 goes and one of 16 stays.
    const auto fewestCells = static_cast<size_t>(smallestArea / (kNavCellSize * kNavCellSize));
    std::vector<Cell> patch;
    for (GroundTile& tile : tiles) {
        for (GroundLayer& layer : tile.layers) {
            for (int index = 0; index < std::ssize(layer.areas); ++index) {
                if (!IsUncountedGround(layer.areas[index])) continue;
                const glm::ivec2 inTile{index % kNavTileCells, index / kNavTileCells};
                // The patch may run on into other tiles. Its cells are marked there as well, so
                // later turns of these loops pass over them.
                CollectPatch({&layer, index, tile.place * kNavTileCells + inTile}, patch);
                if (patch.size() >= fewestCells) continue;
                for (const Cell& cell : patch) cell.layer->areas[cell.index] = GroundLayer::kNoGround;
            }
        }
    }
    for (GroundTile& tile : tiles) {
        // Layers are erased only now, because the loops above walk through `tile.layers` and the
        // patch points into it.
        std::erase_if(tile.layers, std::not_fn(HasGround));
        for (GroundLayer& layer : tile.layers) {
            for (std::uint8_t& area : layer.areas) area &= ~kCounted;
        }
    }
}

void GroundMap::CollectPatch(Cell seed, std::vector<Cell>& patch) {  // NOLINT(performance-unnecessary-value-param)
    constexpr glm::ivec2 kSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // Half a cell of slack absorbs rounding: with a step of 0.4, a difference of four cells passes
    // and one of five does not.
    const float highestStep = shape.step + kNavCellHeight / 2;
    const glm::ivec2 cellCount = tileCount * kNavTileCells;
    seed.layer->areas[seed.index] |= kCounted;
    patch.assign({seed});
    // The patch is both the result and the queue: cells are added at the end while `next` works
    // through them. Each is marked as it is added, so none enters twice.
    for (size_t next = 0; next < patch.size(); ++next) {
        // A copy, since `push_back` may move the patch's storage.
        const Cell from = patch[next];
        const float height = from.layer->GetHeight(from.index);
        for (const glm::ivec2& side : kSides) {
            const glm::ivec2 place = from.place + side;
            // Must come before the division and remainder below, which would turn a place of -1
            // into a wrong tile and cell.
            if (place.x < 0 || place.y < 0 || place.x >= cellCount.x || place.y >= cellCount.y) continue;
            const int index = GroundLayer::CellAt(place % kNavTileCells);
            // All storeys at that place are tried, so a patch can pass from one layer to another,
            // as on a ramp.
            for (GroundLayer& layer : tiles[IndexOf(place / kNavTileCells)].layers) {
                if (!IsUncountedGround(layer.areas[index])) continue;
                if (std::abs(layer.GetHeight(index) - height) > highestStep) continue;
                layer.areas[index] |= kCounted;
                patch.push_back({&layer, index, place});
            }
        }
    }
}

bool GroundMap::IsEmpty() const {
    return std::ranges::all_of(tiles, [](const GroundTile& tile) { return tile.layers.empty(); });
}

float GroundMap::GetFloorHeight(glm::ivec2 place, int layer, Vec3 point) const {
    const GroundTile& tile = tiles[IndexOf(place)];
    // Without ground nearby, the point's own height serves as the guess.
    const float rough = FindCellHeight(tile.layers[layer], point).value_or(point.y);
    const float tolerance = shape.step + kNavCellHeight;
    // The floors that reach past the tile's edge are in its outermost squares, as is a point out there.
    const glm::ivec2 square = glm::clamp(SquareAt(point - GetCorner(place), kFloorSquareSize), 0, kFloorSquares - 1);
    std::optional<float> highest;
    const int index = square.x + square.y * kFloorSquares;
    for (std::uint32_t i = tile.floorsFrom[index]; i < tile.floorsFrom[index + 1]; ++i) {
        const std::optional<float> height = FindHeightOn(&tile.floors[tile.floorsOver[i]], point);
        // An empty height is never greater than another and any height beats an empty `highest`,
        // so `*height` is read only when there is one. With a step of 0.4 and a guess of 3, floors
        // at 0, 2.9 and 3.05 give 3.05; the one at 0 is another storey.
        if (height > highest && std::abs(*height - rough) <= tolerance) highest = height;
    }
    return highest.value_or(rough);
}

}  // namespace fennick
