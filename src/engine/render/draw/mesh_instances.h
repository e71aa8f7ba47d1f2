#pragma once

#include "engine/render/draw/mesh_instance.h"
#include "engine/render/render_system.h"

namespace fennick {

/// The instance of each running renderer, with the meshes and batches that they share.
class MeshInstances {
public:
    /// Once in each drawn frame.
    void Update(const Roster<MeshRenderer>& renderers, const Light& newLight);

    const Light& GetLight() const { return light; }
    auto begin() const { return instances.begin(); }
    auto end() const { return instances.end(); }

    /// The height of the first solid, unskinned surface below a point, outside `ignored`.
    std::optional<float> FindGround(Vec3 from, float reach, const SceneObject& ignored) const;

private:
    GpuMesh& GetGpuMesh(Mesh& mesh);

    Light light;
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    Batches batches;
    std::vector<std::unique_ptr<MeshInstance>> instances;
};

}  // namespace fennick
