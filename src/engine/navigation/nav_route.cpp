/*
 * Keeps a walker's place on a graph and the way to its destination. Setting a destination or
 * moving only marks things stale; GetStatus and GetCorners do the planning when asked, so several
 * changes in a frame cost one plan. Moving and planning need a graph from Use and a successful
 * PlaceNear first. The corridor holds the polygons to cross, and its first one must stay the
 * polygon under `position`.
 */
#include "engine/navigation/nav_route.h"

namespace fennick {

NavRoute::NavRoute() { corridor.init(NavGraph::kLongestPath); }

void NavRoute::Use(NavGraph* newGraph, NavAreas newAreas) {
    if (!newGraph) return Leave();
    // Nothing to do in most frames. After a carving, the corridor's polygons may be gone, so the
    // route is placed anew and planned again to the same destination.
    if (graph == newGraph && revision == newGraph->GetRevision() && areas.bits == newAreas.bits) return;
    graph = newGraph;
    revision = newGraph->GetRevision();
    areas = newAreas;
    filter = FilterFor(areas);
    if (placed) PlaceNear(position);
}

bool NavRoute::PlaceNear(Vec3 point) {
    const std::optional<NavPlace> place = graph ? graph->FindNearest(point, kReach, areas) : std::nullopt;
    placed = place.has_value();
    if (!placed) return false;
    position = place->point;
    // Must come before ForgetPlan, which rebuilds the corridor from its first polygon.
    corridor.reset(place->polygon, &position.x);
    ForgetPlan();
    return true;
}

void NavRoute::Leave() {
    graph = nullptr;
    placed = false;
    destination.reset();
}

void NavRoute::MoveTo(Vec3 point) {
    // Slides along the mesh and stops at its edges, so the position reached may fall short of the
    // point.
    corridor.movePosition(&point.x, &graph->GetQuery(), &filter);
    const float* reached = corridor.getPos();
    position = graph->OnFloor(corridor.getFirstPoly(), {reached[0], position.y, reached[2]});
    cornersAreStale = true;
    // With nowhere to go, the corridor would only grow into a trail back to where it started.
    if (!goal) corridor.reset(corridor.getFirstPoly(), &position.x);
}

// Setting the same point again leaves the plan valid, and `|=` keeps an earlier change that is not
// yet planned for.
void NavRoute::SetDestination(Vec3 point) { planIsStale |= std::exchange(destination, point) != point; }

void NavRoute::ClearDestination() {
    destination.reset();
    ForgetPlan();
}

// Leaves the destination alone, so the next question about the path plans it afresh.
void NavRoute::ForgetPlan() {
    corridor.reset(corridor.getFirstPoly(), &position.x);
    goal.reset();
    planIsStale = cornersAreStale = true;
}

void NavRoute::Plan() {
    if (!std::exchange(planIsStale, false) || !destination) return;
    // However far off the mesh the destination is, the nearest allowed ground becomes the goal.
    const std::optional<NavPlace> newGoal = graph->FindNearest(*destination, kInfinity, areas);
    if (!newGoal) return ClearDestination();

    std::vector<dtPolyRef> polygons;
    if (AdaptPlan(*newGoal)) {
        polygons.assign(corridor.getPath(), corridor.getPath() + corridor.getPathCount());
    } else {
        polygons = graph->FindPolygons({corridor.getFirstPoly(), position}, *newGoal, areas);
        searchedGoal = newGoal->point;
    }
    goal = newGoal;
    reachesGoal = polygons.back() == goal->polygon;
    // If the goal's polygon is out of reach, the path ends at the point of its last polygon
    // nearest to the goal.
    const Vec3 end = reachesGoal ? goal->point : graph->GetClosestOn(polygons.back(), goal->point).point;
    corridor.setCorridor(&end.x, polygons.data(), static_cast<int>(polygons.size()));
    cornersAreStale = true;
}

/// A chaser's goal creeps along. Until it has gone far enough to make another way the better one, no search is needed.
bool NavRoute::AdaptPlan(const NavPlace& newGoal) {
    // With the goal 10 units away, it may drift 2.5 from where the last search put it. Adapting
    // does not update searchedGoal, so small steps add up until a new search is due.
    constexpr float kLongestDriftPerDistance = 0.25f;
    if (!goal) return false;
    if (newGoal.polygon == goal->polygon) return true;
    if (distance(newGoal.point, searchedGoal) > kLongestDriftPerDistance * distance(newGoal.point, position) ||
        !graph->IsInStraightReach(*goal, newGoal, areas)) {
        return false;
    }
    // The new goal is in straight reach of one that could not be reached, so the partial way still
    // serves.
    if (!reachesGoal) return true;
    corridor.moveTargetPosition(&newGoal.point.x, &graph->GetQuery(), &filter);
    // The target can stop short of the new goal, and then the corridor does not lead there and a
    // search is needed.
    return corridor.getLastPoly() == newGoal.polygon;
}

NavPathStatus NavRoute::GetStatus() {
    Plan();
    // Tested after Plan, which clears a destination that has no ground to go to.
    if (!destination) return NavPathStatus::None;
    return reachesGoal ? NavPathStatus::Complete : NavPathStatus::Partial;
}

std::span<const Vec3> NavRoute::GetCorners() {
    constexpr int kMostCorners = 96;
    Plan();
    if (!destination) return {};
    if (std::exchange(cornersAreStale, false)) {
        std::array<unsigned char, kMostCorners> kinds{};
        corners.resize(kMostCorners);
        cornerPolygons.resize(kMostCorners);
        corners.resize(corridor.findCorners(&corners[0].x, kinds.data(), cornerPolygons.data(), kMostCorners,
                                            &graph->GetQuery(), &filter));
    }
    return corners;
}

// Adds up flat lengths from corner to corner, leaving out climbs: 3 units to the first corner and
// 4 on to the last make 7.
float NavRoute::GetRemainingDistance() {
    float total = 0;
    Vec3 from = position;
    for (const Vec3& corner : GetCorners()) total += length(Flat(corner - std::exchange(from, corner)));
    return total;
}

NavPath NavRoute::GetPath() {
    NavPath path{.status = GetStatus(), .corners = {position}};
    const std::span<const Vec3> ahead = GetCorners();
    // Detour gives the end of the path polygon 0, for which OnFloor returns the point as it is.
    for (size_t i = 0; i < ahead.size(); ++i) path.corners.push_back(graph->OnFloor(cornerPolygons[i], ahead[i]));
    return path;
}

void NavRoute::Straighten() {
    const std::span<const Vec3> ahead = GetCorners();
    if (ahead.size() < 2) return;
    // Looks straight towards the second corner and, if the way is clear, drops the detour past the
    // first. With fewer than two corners there is nothing to cut.
    corridor.optimizePathVisibility(&ahead[1].x, length(Flat(ahead[1] - position)), &graph->GetQuery(), &filter);
    cornersAreStale = true;
}

}  // namespace fennick
