/*
 * Builds a scene's navigation graph once, on creation, and offers it to NavSystem while the
 * component is enabled. OnCreate collects triangles and area boxes from the whole scene, makes a
 * ground map for the agent type, removes small islands and moves the rest into the graph.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_area.h"
#include "engine/navigation/nav_graph.h"
#include "engine/navigation/nav_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

GroundSource CollectGround(const Scene& scene, LayerMask layers) {
    GroundSource source;
    for (const SceneObject* root : scene.GetRoots()) {
        for (Component* component : root->GetComponentsBelow(Search::ActiveOnly)) {
            const SceneObject& object = component->Object();
            if (!component->IsEnabled() || !object.IsActive()) continue;
            if (auto* collider = dynamic_cast<Collider*>(component)) {
                if (object.IsStatic() && !collider->IsTrigger() && layers.Contains(object.GetLayer())) {
                    collider->AppendTriangles(source.triangles);
                }
            } else if (const auto* area = dynamic_cast<const NavArea*>(component)) {
                // Areas count whatever their object's layer, static or not. An empty index stands
                // for blocked ground.
                source.volumes.push_back({UprightBox::On(object, area->center, area->size), area->GetAreaIndex()});
            }
        }
    }
    return source;
}

}  // namespace

CONTENT_TYPE(NavMesh);

void NavMesh::Describe(Schema<NavMesh>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("layers", &NavMesh::layers);
    schema.Field("agentType", &NavMesh::agentType);
    schema.Field("size", &NavMesh::size);
    schema.Field("smallestIsland", &NavMesh::smallestIsland);
}

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::OnCreate() {
    GroundSource source = CollectGround(Object().GetScene(), layers);
    if (size) source.limits = Bounds::Around(GetPosition(), *size);
    GroundMap ground(source, NavSettings::Current().agentTypes.at(agentType.id));
    // Done before the test for emptiness, so a scene with nothing but patches under
    // `smallestIsland` also fails: a lone 5 by 5 floor is at most 25 square units, below the
    // default 40.
    ground.RemoveIslands(smallestIsland);
    if (ground.IsEmpty()) throw Error("there is no ground to walk on: it needs static, solid colliders on its layers");
    graph = std::make_unique<NavGraph>(std::move(ground));
}

void NavMesh::OnEnable() {
    // There is no graph if OnCreate threw, and such a mesh must not be offered.
    if (graph) SystemOf<NavSystem>().Add(*this);
}

void NavMesh::OnDisable() { SystemOf<NavSystem>().Remove(*this); }

}  // namespace fennick
