/*
 * Works out the view that a virtual camera asks for, from its own drawn pose or that of the object
 * it follows. The camera is listed in the VirtualCameraSystem only while enabled, but GetShot does
 * not need that.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/drawn_pose.h"
#include "engine/camera/virtual_camera_system.h"
#include "engine/scene/schema.h"

namespace fennick {

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("priority", &VirtualCamera::priority);
    schema.Field("follow", &VirtualCamera::follow);
    schema.Field("followOffset", &VirtualCamera::followOffset);
    schema.Field("turnWithTarget", &VirtualCamera::turnWithTarget);
    schema.Field("lookAt", &VirtualCamera::lookAt);
    schema.Field("lookOffset", &VirtualCamera::lookOffset);
    schema.Field("fieldOfView", &VirtualCamera::fieldOfView);
    schema.Field("blendSeconds", &VirtualCamera::blendSeconds);
}

Shot VirtualCamera::GetShot(float usualFieldOfView) const {
    const bool turns = follow && turnWithTarget;
    Shot shot{GetDrawnPosition(follow ? *follow : Object()), GetDrawnRotation(turns ? *follow : Object()),
              fieldOfView.value_or(usualFieldOfView)};
    // With the target at (10, 0, 0) and an offset of (0, 2, -5), the camera stands at (10, 2, -5);
    // with `turnWithTarget` the offset is first turned by the target's rotation.
    if (follow) shot.position += turns ? shot.rotation * followOffset : followOffset;
    if (lookAt) {
        // Aimed from the final position, so the offset has to be added first.
        const Vec3 direction = Normalized(GetDrawnPosition(*lookAt) + lookOffset - shot.position);
        // A target exactly at the camera gives no direction, and the rotation from above stays.
        if (direction != kZero) shot.rotation = LookRotation(direction);
    }
    return shot;
}

void VirtualCamera::OnEnable() { SystemOf<VirtualCameraSystem>().cameras.emplace_back(this); }

void VirtualCamera::OnDisable() { std::erase(SystemOf<VirtualCameraSystem>().cameras, this); }

CONTENT_TYPE(VirtualCamera);

}  // namespace fennick
