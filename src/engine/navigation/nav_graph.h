#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include "base/tracked.h"
#include "engine/navigation/carved_mesh.h"
#include "engine/navigation/nav_types.h"

namespace fennick {

/// A point on the floor, and the polygon over it.
struct NavPlace {
    dtPolyRef polygon = 0;
    Vec3 point;
};

dtQueryFilter FilterFor(NavAreas areas);

/// A built mesh, and the searches over it.
class NavGraph : public Tracked {
public:
    static constexpr int kLongestPath = 512;

    explicit NavGraph(GroundMap map);

    void Carve(std::span<const UprightBox> boxes) { revision += mesh.Carve(boxes); }
    /// Changes with the carving, after which earlier polygons may be gone.
    int GetRevision() const { return revision; }

    /// The point, moved up or down on to the floor under the polygon.
    Vec3 OnFloor(dtPolyRef polygon, Vec3 point) const;
    NavPlace GetClosestOn(dtPolyRef polygon, Vec3 point) const;
    std::optional<NavPlace> FindNearest(Vec3 point, float maxDistance, NavAreas areas) const;
    std::optional<Vec3> CastRay(const NavPlace& from, Vec3 to, NavAreas areas) const;
    bool IsInStraightReach(const NavPlace& from, const NavPlace& to, NavAreas areas) const;
    /// The polygons to cross, from the first to the last or else to the nearest that can be reached.
    std::vector<dtPolyRef> FindPolygons(const NavPlace& from, const NavPlace& to, NavAreas areas) const;

    dtNavMeshQuery& GetQuery() { return query; }

private:
    std::optional<NavPlace> FindNearestWithin(Vec3 point, float radius, NavAreas areas) const;

    GroundMap ground;
    CarvedMesh mesh;
    dtNavMeshQuery query;
    int revision = 0;
};

}  // namespace fennick
