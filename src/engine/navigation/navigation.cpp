/*
 * Answers one-off questions about walking by placing the given point on a mesh first and asking
 * the graph or a temporary route from there. Without a mesh, each answer falls back to nothing, an
 * empty path or the starting point.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_route.h"
#include "engine/navigation/nav_system.h"

namespace fennick::Navigation {
namespace {

// The empty braces give type 0, the first agent type in the settings.
NavGraph* FindGraph() { return SystemOf<NavSystem>().FindGraph({}); }

}  // namespace

std::optional<Vec3> FindNearestPoint(Vec3 point, float maxDistance, NavAreas areas) {
    const NavGraph* graph = FindGraph();
    const std::optional<NavPlace> place = graph ? graph->FindNearest(point, maxDistance, areas) : std::nullopt;
    return place ? std::optional(place->point) : std::nullopt;
}

std::optional<Vec3> CastRay(Vec3 from, Vec3 to, NavAreas areas) {
    const NavGraph* graph = FindGraph();
    const std::optional<NavPlace> start = graph ? graph->FindNearest(from, NavRoute::kReach, areas) : std::nullopt;
    // With no start on the mesh, `from` itself is returned as the place where the walk stopped.
    return start ? graph->CastRay(*start, to, areas) : from;
}

NavPath FindPath(Vec3 from, Vec3 to, NavAreas areas) {
    NavRoute route;
    route.Use(FindGraph(), areas);
    if (!route.PlaceNear(from)) return {};
    route.SetDestination(to);
    return route.GetPath();
}

}  // namespace fennick::Navigation
