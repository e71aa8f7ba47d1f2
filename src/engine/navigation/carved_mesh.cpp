/*
 * Builds a Detour navigation mesh from the layers of a ground map and cuts boxes out of it through
 * a tile cache. The constructor gives the cache and the mesh the same tile grid, then stores and
 * outlines each layer. `Carve` compares the wanted boxes with the present holes, so that only the
 * differences reach the cache. The cache merely notes such requests; `Flush` carries them out, and
 * `CountRequest` calls it before the notes overflow.
 */
#include "engine/navigation/carved_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>

#include <bit>
#include <cstring>
#include <utility>

#include "base/error.h"

namespace fennick {
namespace {

// This counts pieces, not boxes, since `Cut` may split a wide box into several.
constexpr int kMostObstaclePieces = 512;
constexpr float kOutlineToleranceCells = 1.3f;
/// The bits that a polygon's reference has for its tile and its place there.
constexpr int kPolygonReferenceBits = 22;

/// A whole house is under a megabyte of cells, so they are stored as they are.
class NoCompression : public dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return size; }
    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int, int* written) override {
        std::memcpy(to, from, *written = size);
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override {
        return compress(from, size, to, room, written);
    }
};

/// Gives each polygon its area's bit of `NavAreas`.
class AreaFlags : public dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* mesh, unsigned char* areas, unsigned short* flags) override {
        // Areas are stored one higher than their place, so a stored 1 gives flag 1 and a stored 3
        // gives flag 4. The cache makes no polygons of area 0, so the shift is never negative.
        for (int i = 0; i < mesh->polyCount; ++i) flags[i] = 1 << (areas[i] - 1);
    }
};

// Each cache keeps pointers to these two for its whole life. They hold no state, so all the meshes
// can share them.
NoCompression noCompression;
AreaFlags areaFlags;

void Require(dtStatus status, std::string_view work) {
    if (dtStatusFailed(status)) throw Error("the navigation mesh has no room to {}", work);
}

bool IsAlike(const UprightBox& a, const UprightBox& b) {
    // Both distances must be under one cell, as a smaller change would hardly show in the sampled
    // ground.
    constexpr float kNoticeableDegrees = 5;
    return distance(a.center, b.center) < kNavCellSize && distance(a.halfSize, b.halfSize) < kNavCellSize &&
           std::abs(DeltaAngle(a.yaw, b.yaw)) < kNoticeableDegrees;
}

}  // namespace

CarvedMesh::CarvedMesh(const GroundMap& ground) : shape(ground.GetShape()) {
    unsigned layerCount = 0;
    for (const GroundTile& tile : ground.GetTiles()) layerCount += tile.layers.size();
    // Each layer takes a tile slot of its own. A power of two uses the bits of a reference fully:
    // 100 layers get 128 slots, which leaves 4194304 / 128 = 32768 polygons for each tile.
    const int mostTiles = static_cast<int>(std::bit_ceil(std::max(layerCount, 4u)));
    const Vec3 origin = ground.GetBounds().min;

    // The cache cuts the climb down to whole cells. The extra half cell turns that into rounding:
    // a step of 0.4 gives 4.5 and so 4 cells, where a float just under 4 would have given 3.
    const dtTileCacheParams cacheLayout{.orig = {origin.x, origin.y, origin.z},
                                        .cs = kNavCellSize,
                                        .ch = kNavCellHeight,
                                        .width = kNavTileCells,
                                        .height = kNavTileCells,
                                        .walkableHeight = shape.height,
                                        .walkableRadius = shape.radius,
                                        .walkableClimb = shape.step + kNavCellHeight / 2,
                                        .maxSimplificationError = kOutlineToleranceCells,
                                        .maxTiles = mostTiles,
                                        .maxObstacles = kMostObstaclePieces};
    const dtNavMeshParams meshLayout{.orig = {origin.x, origin.y, origin.z},
                                     .tileWidth = kNavTileSize,
                                     .tileHeight = kNavTileSize,
                                     .maxTiles = mostTiles,
                                     .maxPolys = (1 << kPolygonReferenceBits) / mostTiles};
    Require(cache.init(&cacheLayout, &allocator, &noCompression, &areaFlags), "start");
    Require(polygons.init(&meshLayout), "start");
    for (const GroundTile& tile : ground.GetTiles()) {
        for (int index = 0; index < std::ssize(tile.layers); ++index) AddLayer(tile, index);
    }
}

void CarvedMesh::AddLayer(const GroundTile& tile, int index) {
    const GroundLayer& layer = tile.layers[index];
    const auto [min, max] = layer.bounds;
    // The grid's y is the world's z, so `miny` and `maxy` come from z while `hmin` and `hmax` come
    // from y. `tlayer` tells apart the storeys that share one place.
    dtTileCacheLayerHeader header{.magic = DT_TILECACHE_MAGIC,
                                  .version = DT_TILECACHE_VERSION,
                                  .tx = tile.place.x,
                                  .ty = tile.place.y,
                                  .tlayer = index,
                                  .bmin = {min.x, min.y, min.z},
                                  .bmax = {max.x, max.y, max.z},
                                  .hmin = static_cast<std::uint16_t>(layer.usedMin.y),
                                  .hmax = static_cast<std::uint16_t>(layer.usedMax.y),
                                  .width = kNavTileCells,
                                  .height = kNavTileCells,
                                  .minx = static_cast<std::uint8_t>(layer.usedMin.x),
                                  .maxx = static_cast<std::uint8_t>(layer.usedMax.x),
                                  .miny = static_cast<std::uint8_t>(layer.usedMin.z),
                                  .maxy = static_cast<std::uint8_t>(layer.usedMax.z)};
    unsigned char* data = nullptr;
    int size = 0;
    dtCompressedTileRef added = 0;
    Require(dtBuildTileCacheLayer(&noCompression, &header, layer.heights.data(), layer.areas.data(),
                                  layer.connections.data(), &data, &size),
            "store a tile");
    // With this flag the cache owns `data` once the tile is added, and frees it.
    Require(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, &added), "add a tile");
    Require(cache.buildNavMeshTile(added, &polygons), "outline a tile");
}

// Whatever is left in `stale` after the matching has no box any more and is removed. New pieces go
// in before old ones come out, so the limit on pieces has to cover both for a while.
bool CarvedMesh::Carve(std::span<const UprightBox> boxes) {
    bool changed = false;
    std::vector<Hole> stale = std::exchange(holes, {});
    for (const UprightBox& box : boxes) {
        const auto kept = std::ranges::find_if(stale, [&](const Hole& hole) { return IsAlike(hole.box, box); });
        if (kept == stale.end()) {
            holes.push_back(Cut(box));
            changed = true;
        } else {
            // The hole keeps the box it was cut for, not the new one. A box that creeps along is
            // thus measured from where it was cut, and is cut anew once the small moves add up.
            holes.push_back(std::move(*kept));
            // A hole answers for one box only, so two equal boxes need two holes.
            stale.erase(kept);
        }
    }
    for (const Hole& hole : stale) {
        for (const dtObstacleRef piece : hole.pieces) {
            cache.removeObstacle(piece);
            CountRequest();
        }
    }
    Flush();
    return changed || !stale.empty();
}

CarvedMesh::Hole CarvedMesh::Cut(const UprightBox& box) {
    // The cache lets an obstacle touch eight layers. However it is turned, a piece this wide touches four tiles.
    constexpr float kWidestPiece = kNavTileSize * 0.7f;
    // The hole takes in wherever the walker's body would meet the box: beside it, and under it.
    const Vec3 half = box.halfSize + Vec3(shape.radius, shape.height / 2, shape.radius);
    // `kUp` makes the count 1 in height, which `Flat` had set to zero. A half width of 5.4 is 10.8
    // across, over 8.4 is 1.29, so two pieces with half widths of 2.7 and centres at -2.7 and 2.7.
    const Vec3 counts = glm::ceil(Flat(half) * 2.f / kWidestPiece) + kUp;
    const Vec3 pieceHalf = half / counts;

    Hole hole{.box = box};
    for (int z = 0; z < static_cast<int>(counts.z); ++z) {
        for (int x = 0; x < static_cast<int>(counts.x); ++x) {
            const Vec3 offset = Flat(pieceHalf * (2.f * Vec3(x, 0, z) + 1.f) - half);
            // Lowering the centre by half the walker's height leaves the hole's top level with the
            // box's and its bottom a whole walker lower. For a walker of 1.8, a box from 2 to 3
            // cuts the ground from 0.2 to 3.
            const Vec3 center = box.PointToWorld(offset + kDown * (shape.height / 2));
            Require(cache.addBoxObstacle(&center.x, &pieceHalf.x, glm::radians(box.yaw), &hole.pieces.emplace_back()),
                    "carve another obstacle");
            CountRequest();
        }
    }
    return hole;
}

void CarvedMesh::CountRequest() {
    // The cache has room to note 64 layers for remaking.
    constexpr int kMostRequests = 64 / DT_MAX_TOUCHED_TILES;
    // A request can touch eight layers, so eight requests may fill all 64 places.
    if (++requests == kMostRequests) Flush();
}

void CarvedMesh::Flush() {
    // One update remakes at most one tile, hence the loop until the cache reports that it is done.
    // With no requests counted, `done` starts true and the cache is left alone.
    for (bool done = std::exchange(requests, 0) == 0; !done;) cache.update(0, &polygons, &done);
}

}  // namespace fennick
