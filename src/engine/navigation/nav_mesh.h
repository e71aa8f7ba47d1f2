#pragma once

#include "engine/navigation/nav_types.h"
#include "engine/scene/component.h"

namespace fennick {

class NavGraph;

/// Where one can walk in a scene, worked out from its static, solid colliders before any of the game's hooks run.
/// Of several for one agent type, the one enabled last is used.
class NavMesh : public Component {
public:
    static void Describe(Schema<NavMesh>& schema);

    NavMesh();
    ~NavMesh() override;

private:
    friend class NavSystem;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    LayerMask layers = LayerMask::All();
    NavAgentType agentType;
    /// Limits the mesh to a box along the world's axes, centred on the object.
    std::optional<Vec3> size;
    /// In square units. Smaller patches that lead nowhere, such as table tops, are left out.
    float smallestIsland = 40;

    std::unique_ptr<NavGraph> graph;
};

}  // namespace fennick
