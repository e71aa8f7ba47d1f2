#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "base/ref.h"
#include "engine/navigation/nav_graph.h"
#include "engine/navigation/navigation.h"

namespace fennick {

/// A place on a mesh, and the way from there to a destination. The way is worked out when it is first asked for.
class NavRoute {
public:
    /// How far from the mesh one may stand and still be put on it: from a bed or a sofa, say.
    static constexpr float kReach = 5;

    NavRoute();

    /// Call before the rest. After a change of mesh, carving or areas, it finds its place and its way again.
    void Use(NavGraph* newGraph, NavAreas newAreas);

    bool IsPlaced() const { return placed; }
    /// Keeps the destination. Out of reach of the mesh, the route is left with no place.
    bool PlaceNear(Vec3 point);
    /// Forgets the place and the destination.
    void Leave();
    Vec3 GetPosition() const { return position; }
    /// Goes as far as the mesh lets it, sliding along edges.
    void MoveTo(Vec3 point);

    /// The goal is the nearest point of the mesh, however far.
    void SetDestination(Vec3 point);
    void ClearDestination();
    std::optional<Vec3> GetDestination() const { return destination; }

    NavPathStatus GetStatus();
    /// The corners ahead, the last of which is the end. Their heights are rough.
    std::span<const Vec3> GetCorners();
    /// On the level: stairs count by their run.
    float GetRemainingDistance();
    NavPath GetPath();
    /// Cuts the next corner if the one after it has come into view.
    void Straighten();

private:
    void Plan();
    bool AdaptPlan(const NavPlace& newGoal);
    void ForgetPlan();

    Ref<NavGraph> graph;
    int revision = 0;
    NavAreas areas;
    dtQueryFilter filter;

    dtPathCorridor corridor;
    bool placed = false;
    Vec3 position;

    std::optional<Vec3> destination;
    bool planIsStale = false;
    /// The place that the corridor was planned for, reached or not.
    std::optional<NavPlace> goal;
    /// Where the goal was at the last search.
    Vec3 searchedGoal;
    bool reachesGoal = false;

    std::vector<Vec3> corners;
    std::vector<dtPolyRef> cornerPolygons;
    bool cornersAreStale = true;
};

}  // namespace fennick
