/*
 * Works out what a camera sees, in two passes over the instances in its layers and frustum. The
 * first goes from near to far and puts walls into the occlusion buffer; the second keeps what the
 * full buffer does not hide. `Sees` and `IsCovered` then ask the same buffer about other things.
 */
#include "engine/render/draw/view.h"

#include "engine/render/camera.h"

namespace fennick {
namespace {

// An object scaled to nothing along its up or forward axis has no direction to read from its
// matrix, so its plain rotation is used instead.
Viewpoint FindEye(const Camera& camera) {
    const Mat4 pose = camera.Object().GetDrawMatrix();
    const bool flattened = Normalized(Vec3(pose[1])) == kZero || Normalized(Vec3(pose[2])) == kZero;
    return {pose[3], flattened ? camera.Object().GetRotation() : LookRotation(pose[2], pose[1])};
}

}  // namespace

// The initialisers build on one another, so the members must stay declared in this order: the eye,
// worldToView, the projection, the frustum.
View::View(const Camera& camera, const MeshInstances& instances, LayerMask revealed)
    : camera(camera),
      eye(FindEye(camera)),
      worldToView(glm::inverse(ComposeMatrix(eye.position, eye.rotation, kOne))),
      projection(ComposeMatrix(kZero, kNoRotation, {1, camera.DrawsToTexture() ? -1 : 1, 1}) * camera.GetProjection()),
      frustum(projection * worldToView) {
    std::vector<std::pair<float, MeshInstance*>> inView;
    for (const auto& instance : instances) {
        if (!camera.mask.Contains(instance->layer) || !frustum.Touches(instance->bounds)) continue;
        inView.emplace_back(GetRemoteness(instance->bounds.GetCenter()), instance.get());
    }
    std::ranges::stable_sort(inView, {}, &std::pair<float, MeshInstance*>::first);

    // This takes the camera's own projection, without the flip that `projection` has for textures.
    occlusion.Begin(camera.GetProjection() * worldToView, camera.nearClip);
    for (const auto& [remoteness, instance] : inView) {
        // Since nearer walls are already in, one that is wholly behind them need not be added.
        if (camera.orthographic || !instance->occludes || occlusion.Hides(instance->bounds)) continue;
        for (size_t i = 0; i < instance->parts.size(); ++i) {
            if (instance->parts[i].surface.IsBlended()) continue;
            occlusion.Add(instance->mesh.occluders[i], instance->toWorld, instance->mirrored);
        }
    }
    for (const auto& [remoteness, instance] : inView) {
        if (revealed.Contains(instance->layer) || !occlusion.Hides(instance->bounds)) visible.push_back(instance);
    }
}

bool View::Sees(const Bounds& box, bool throughWalls) const {
    return frustum.Touches(box) && (throughWalls || !occlusion.Hides(box));
}

// The squared distance sorts just as the distance would, without a root.
float View::GetRemoteness(Vec3 point) const {
    return camera.orthographic ? (worldToView * Vec4(point, 1)).z : DistanceSquared(point, eye.position);
}

}  // namespace fennick
