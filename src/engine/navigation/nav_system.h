#pragma once

#include <vector>

#include "engine/navigation/avoidance.h"
#include "engine/navigation/nav_types.h"
#include "engine/scene/system.h"

namespace fennick {

class NavAgent;
class NavGraph;
class NavMesh;
class NavObstacle;

/// Keeps the meshes carved and moves the agents.
class NavSystem : public System {
public:
    void OnPhase(Phase phase) override;

    /// With every obstacle carved that is enabled by now. Null while no mesh is loaded for the type.
    NavGraph* FindGraph(NavAgentType type);

    void Add(NavMesh& mesh);
    void Remove(NavMesh& mesh);
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);
    void Add(NavAgent& agent) { agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(agents, &agent); }

    Avoidance avoidance;

private:
    void Carve();

    std::vector<NavMesh*> meshes;
    std::vector<NavObstacle*> obstacles;
    std::vector<NavAgent*> agents;
    bool carvingIsStale = false;
};

}  // namespace fennick
