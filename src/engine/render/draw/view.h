#pragma once

#include "engine/render/draw/mesh_instances.h"
#include "engine/render/draw/occlusion_buffer.h"
#include "engine/render/flat_renderer.h"
#include "engine/render/frustum.h"

namespace fennick {

class Camera;

/// What one camera sees in this frame.
class View {
public:
    /// Things on the `revealed` layers are seen through walls.
    View(const Camera& camera, const MeshInstances& instances, LayerMask revealed);

    bool Sees(const Bounds& box, bool throughWalls) const;
    /// Whether walls and floors fill a part of the picture, given from -1 to 1.
    bool IsCovered(Rect area) const { return occlusion.Covers(area); }
    /// Rises with the distance from the camera.
    float GetRemoteness(Vec3 point) const;

    const Camera& camera;
    const Viewpoint eye;
    const Mat4 worldToView;
    /// Turns a picture for a texture upside down, because a texture's first row is its top.
    const Mat4 projection;
    /// From near to far.
    std::vector<MeshInstance*> visible;

private:
    Frustum frustum;
    OcclusionBuffer occlusion;
};

}  // namespace fennick
