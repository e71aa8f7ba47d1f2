#pragma once

#include <map>

#include "engine/render/draw/batch.h"
#include "engine/render/draw/gpu_mesh.h"
#include "engine/render/draw/light.h"
#include "engine/render/mesh_renderer.h"

namespace fennick {

using Batches = std::map<Batch::Key, Batch>;

/// One running renderer as it is to be drawn in this frame.
class MeshInstance {
public:
    struct Part {
        Surface surface;
        Finish finish;
        /// Null unless it is in a batch.
        std::unique_ptr<BakedPart> baked;
    };

    MeshInstance(MeshRenderer& renderer, GpuMesh& mesh);

    /// Catches up with the renderer. A static one joins a batch at once, and any other when it has been still a while.
    void Update(const Light& light, bool lightChanged, Batches& batches);
    /// Binds part `index` for drawing by itself with `toWorld`, in this frame's pose.
    void Bind(int index, bool asHull = false);

    Bounds bounds;
    int layer = 0;
    /// Whether it has solid triangles that are worth hiding other things behind.
    bool occludes = false;
    bool mirrored = false;
    /// A skinned mesh is posed in the world, and has the identity here.
    Mat4 toWorld{1};
    const Ref<MeshRenderer> renderer;
    GpuMesh& mesh;
    std::vector<Part> parts;

private:
    void ReadLook();
    void ReadPose();
    void Bake(const Light& light, Batches& batches);
    void Pose();

    int revision = -1;
    int changedInFrame = 0;
    bool batched = false;
    bool posed = false;
    std::vector<Mat4> boneMatrices;
    /// One for each part, once bones or blend shapes have been applied.
    std::vector<GlBuffer> posedShapes;
};

}  // namespace fennick
