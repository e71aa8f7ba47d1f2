/*
 * Answers where a point lies on the mesh, what a straight walk meets and which polygons a path
 * crosses. Detour searches flat polygons, and OnFloor then corrects the heights from the ground
 * map. FindNearest turns a free point into a place, from which the ray, reach and path searches
 * start. Those three share StraightWalk, so they agree on what counts as a clear line.
 */
#include "engine/navigation/nav_graph.h"

#include "base/error.h"

namespace fennick {
namespace {

// Bounds one path search. When Detour runs out of nodes, it returns the way to the nearest polygon
// it has reached.
constexpr int kMostSearchNodes = 8192;

/// Calls a function for each polygon that a box query finds.
template <class Visit>
class PolygonVisitor : public dtPolyQuery {
public:
    explicit PolygonVisitor(Visit visit) : visit(visit) {}

    // Detour may call this several times in one query, and for_each_n copies the function, so a
    // visitor has to keep its results by reference.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each_n(polygons, count, visit);
    }

private:
    Visit visit;
};

/// The polygons under a straight walk, and how much of it was made.
struct StraightWalk {
    // Detour writes into the full-sized list, which is then cut to the count. A cast that fails
    // leaves a fraction of 0 and no polygons, and so does not read as free.
    StraightWalk(const dtNavMeshQuery& query, const NavPlace& from, Vec3 to, NavAreas areas) {
        const dtQueryFilter filter = FilterFor(areas);
        Vec3 wallNormal;
        int count = 0;
        query.raycast(from.polygon, &from.point.x, &to.x, &filter, &fraction, &wallNormal.x, polygons.data(), &count,
                      NavGraph::kLongestPath);
        polygons.resize(count);
    }

    bool IsFree() const { return fraction >= 1; }
    // The ray ignores height, so it may end above or below the target on another storey. Comparing
    // the last polygon rules that out.
    bool EndsOn(dtPolyRef polygon) const { return IsFree() && !polygons.empty() && polygons.back() == polygon; }

    float fraction = 0;
    std::vector<dtPolyRef> polygons = std::vector<dtPolyRef>(NavGraph::kLongestPath);
};

}  // namespace

// A polygon passes if it shares at least one bit with the areas, so empty areas let nothing
// through.
dtQueryFilter FilterFor(NavAreas areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areas.bits);
    return filter;
}

NavGraph::NavGraph(GroundMap map) : ground(std::move(map)), mesh(ground) {
    if (dtStatusFailed(query.init(&mesh.GetPolygons(), kMostSearchNodes))) throw Error("no memory to find paths in");
}

// The header of the polygon's tile tells which layer's floor to measure. A polygon that no longer
// exists gives the point back unchanged.
Vec3 NavGraph::OnFloor(dtPolyRef polygon, Vec3 point) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* unused = nullptr;
    if (dtStatusFailed(mesh.GetPolygons().getTileAndPolyByRef(polygon, &tile, &unused))) return point;
    const dtMeshHeader& header = *tile->header;
    return {point.x, ground.GetFloorHeight({header.x, header.y}, header.layer, point), point.z};
}

NavPlace NavGraph::GetClosestOn(dtPolyRef polygon, Vec3 point) const {
    Vec3 closest;
    query.closestPointOnPolyBoundary(polygon, &point.x, &closest.x);
    return {polygon, OnFloor(polygon, closest)};
}

std::optional<NavPlace> NavGraph::FindNearest(Vec3 point, float maxDistance, NavAreas areas) const {
    constexpr float kFirstRadius = 0.5f;
    constexpr float kGrowth = 3;
    // No part of the map is further from the point than this, which gives an infinite maxDistance
    // a finite end.
    const float farthest = distance(point, ground.GetBounds().GetCenter()) + length(ground.GetBounds().GetSize());
    // The negated comparison turns away NaN as well as negative distances.
    if (!std::isfinite(farthest) || !(maxDistance >= 0)) return std::nullopt;

    // Most points are on the mesh or beside it, so the search starts small.
    const float limit = std::min(maxDistance, farthest);
    // With a limit of 2, the radii tried are 0.5, 1.5 and 2. The first hit is the nearest, since
    // whatever a smaller radius missed lies further off than that radius.
    for (float radius = kFirstRadius;; radius *= kGrowth) {
        std::optional<NavPlace> found = FindNearestWithin(point, std::min(radius, limit), areas);
        if (found || radius >= limit) return found;
    }
}

std::optional<NavPlace> NavGraph::FindNearestWithin(Vec3 point, float radius, NavAreas areas) const {
    // A polygon is flat, and the floor under it may rise and fall by this much.
    constexpr float kHeightSlack = 3;
    const Vec3 reach = Vec3(radius) + kUp * kHeightSlack;
    const Bounds& whole = ground.GetBounds();
    const Bounds box{glm::max(point - reach, whole.min), glm::min(point + reach, whole.max)};
    // The point is too far from the map for the clipped box to hold anything.
    if (glm::any(glm::greaterThan(box.min, box.max))) return std::nullopt;

    std::optional<NavPlace> nearest;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        Vec3 closest;
        query.closestPointOnPolyBoundary(polygon, &point.x, &closest.x);
        // The flat distance can only be shorter than the true one, so this spares a floor lookup
        // for polygons that are too far anyway.
        if (length(Flat(closest - point)) > radius) return;
        closest = OnFloor(polygon, closest);
        if (distance(closest, point) > radius) return;
        // Shrinking the radius makes each later polygon compete with the best so far.
        radius = distance(closest, point);
        nearest = {polygon, closest};
    });
    const dtQueryFilter filter = FilterFor(areas);
    const Vec3 center = box.GetCenter();
    const Vec3 extents = box.GetExtents();
    query.queryPolygons(&center.x, &extents.x, &filter, &visitor);
    return nearest;
}

std::optional<Vec3> NavGraph::CastRay(const NavPlace& from, Vec3 to, NavAreas areas) const {
    const StraightWalk walk(query, from, to, areas);
    if (walk.IsFree()) return std::nullopt;
    // The stopping point is the start moved by the fraction walked: a fraction of 0.25 over 8
    // units stops after 2. With no polygons crossed, it is the start itself.
    return walk.polygons.empty() ? from.point : OnFloor(walk.polygons.back(), Lerp(from.point, to, walk.fraction));
}

bool NavGraph::IsInStraightReach(const NavPlace& from, const NavPlace& to, NavAreas areas) const {
    return StraightWalk(query, from, to.point, areas).EndsOn(to.polygon);
}

std::vector<dtPolyRef> NavGraph::FindPolygons(const NavPlace& from, const NavPlace& to, NavAreas areas) const {
    // The search measures between the middles of edges, so even across an open room it may not go straight.
    StraightWalk walk(query, from, to.point, areas);
    if (walk.EndsOn(to.polygon)) return std::move(walk.polygons);

    const dtQueryFilter filter = FilterFor(areas);
    std::vector<dtPolyRef> polygons(kLongestPath);
    int count = 0;
    // One less than the corridor's capacity, because Detour's setCorridor wants a path shorter
    // than that.
    query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, polygons.data(), &count,
                   kLongestPath - 1);
    polygons.resize(count);
    // NavRoute::Plan reads the last polygon, so the list must never be empty.
    if (polygons.empty()) polygons.push_back(from.polygon);
    return polygons;
}

}  // namespace fennick
