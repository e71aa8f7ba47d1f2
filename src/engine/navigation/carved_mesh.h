#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include "engine/navigation/ground_map.h"

namespace fennick {

/// The polygons of a ground map, remade tile by tile as obstacles come and go.
class CarvedMesh {
public:
    explicit CarvedMesh(const GroundMap& ground);

    /// Makes these the obstacles. False when they were so already, or near enough.
    bool Carve(std::span<const UprightBox> boxes);

    const dtNavMesh& GetPolygons() const { return polygons; }

private:
    struct Hole {
        UprightBox box;
        std::vector<dtObstacleRef> pieces;
    };

    void AddLayer(const GroundTile& tile, int index);
    Hole Cut(const UprightBox& box);
    void CountRequest();
    void Flush();

    WalkerShape shape;
    dtTileCacheAlloc allocator;
    dtTileCache cache;
    dtNavMesh polygons;
    std::vector<Hole> holes;
    int requests = 0;
};

}  // namespace fennick
