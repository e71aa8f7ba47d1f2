/*
 * Updates the running brains in the camera phase, and picks the highest virtual camera from the
 * running ones.
 */
#include "engine/camera/virtual_camera_system.h"

#include "engine/camera/camera_brain.h"

namespace fennick {

void VirtualCameraSystem::OnPhase(Phase phase) {
    if (phase != Phase::Cameras) return;
    for (const Ref<CameraBrain>& brain : brains) Guarded(brain.GetLifeline(), [&] { brain->Update(); });
}

Ref<VirtualCamera> VirtualCameraSystem::FindHighest() const {
    Ref<VirtualCamera> highest;
    for (const Ref<VirtualCamera>& camera : cameras) {
        // Equality also replaces, so priorities 5, 7, 7 give the third.
        if (!highest || camera->priority >= highest->priority) highest = camera;
    }
    return highest;
}

}  // namespace fennick
