/*
 * Carves obstacles out of the meshes and moves the agents, once in each navigation phase. Carving
 * comes first, so agents step over meshes that already have this frame's holes. A flag marks
 * meshes or obstacles that have come or gone since, and a graph asked for between phases is then
 * carved on demand.
 */
#include "engine/navigation/nav_system.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_graph.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/scene/time.h"

namespace fennick {

void NavSystem::OnPhase(Phase phase) {
    if (phase != Phase::Navigation) return;
    // This does not wait for the flag, which adding and removing set but the movement of an
    // obstacle does not.
    Carve();
    const float seconds = Time::GetDelta();
    if (seconds <= 0) return;

    // The list is filled from all agents before the first one steps.
    avoidance.walkers.clear();
    for (NavAgent* agent : agents) {
        if (agent->IsOnMesh()) avoidance.walkers.push_back(agent->AsWalker());
    }
    for (NavAgent* agent : agents) agent->Step(seconds);
}

NavGraph* NavSystem::FindGraph(NavAgentType type) {
    if (carvingIsStale) Carve();
    // The search runs from the back, so of two meshes for one type the one added last wins.
    const auto newest = std::find_if(meshes.rbegin(), meshes.rend(), [type](auto* m) { return m->agentType == type; });
    return newest == meshes.rend() ? nullptr : (*newest)->graph.get();
}

void NavSystem::Add(NavMesh& mesh) {
    meshes.push_back(&mesh);
    carvingIsStale = true;
}

void NavSystem::Remove(NavMesh& mesh) { std::erase(meshes, &mesh); }

void NavSystem::Add(NavObstacle& obstacle) {
    obstacles.push_back(&obstacle);
    carvingIsStale = true;
}

void NavSystem::Remove(NavObstacle& obstacle) {
    std::erase(obstacles, &obstacle);
    carvingIsStale = true;
}

void NavSystem::Carve() {
    carvingIsStale = false;
    std::vector<UprightBox> boxes;
    for (const NavObstacle* obstacle : obstacles) {
        boxes.push_back(UprightBox::On(obstacle->Object(), obstacle->center, obstacle->size));
    }
    for (NavMesh* mesh : meshes) mesh->graph->Carve(boxes);
}

}  // namespace fennick
