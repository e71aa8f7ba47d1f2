/*
 * Turns one listed virtual camera on and the previous one off, and leaves the real camera to blend
 * between them. Lookups by key share one checked accessor, while the switch for the whole rig acts
 * on the current virtual camera and the real one together.
 */
#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace fennick {

/// Switches between virtual cameras that content lists under the members of an enumeration.
template <NamedEnum T>
class Cameraman : public Component {
public:
    static void Describe(Schema<Cameraman>& schema) {
        schema.Required("camBrain", &Cameraman::camBrain);
        schema.Required("dictCameras", &Cameraman::dictCameras);
    }

    // Until the first ChangeCamera there is no current virtual camera, and only the real one is
    // switched.
    void ToggleCameraman(bool isOn) {
        if (currentVirtualCamera) currentVirtualCamera->SetActive(isOn);
        camBrain->SetActive(isOn);
    }

    /// The real camera blends to it.
    void ChangeCamera(T typeCamera) {
        // Looked up before anything is switched off, so an unknown key raises its error with the
        // old camera still active.
        VirtualCamera& next = CameraFor(typeCamera);
        // Off before on: asking for the current camera again must leave it active.
        if (currentVirtualCamera) currentVirtualCamera->SetActive(false);
        currentVirtualCamera = next;
        next.SetActive(true);
    }

    void RegisterFollower(T typeCamera, const Ref<SceneObject>& follower) { CameraFor(typeCamera).follow = follower; }
    void RegisterLookAt(T typeCamera, const Ref<SceneObject>& looker) { CameraFor(typeCamera).lookAt = looker; }
    void RegisterFollowAndLookAt(T typeCamera, const Ref<SceneObject>& follower, const Ref<SceneObject>& looker) {
        RegisterFollower(typeCamera, follower);
        RegisterLookAt(typeCamera, looker);
    }

    /// The real camera.
    Ref<Camera> camBrain;

protected:
    std::map<T, Ref<VirtualCamera>> dictCameras;
    Ref<VirtualCamera> currentVirtualCamera;

private:
    VirtualCamera& CameraFor(T typeCamera) const {
        if (!dictCameras.contains(typeCamera)) throw Error("there is no camera for {}", typeCamera);
        return *dictCameras.at(typeCamera);
    }
};

}  // namespace fennick
