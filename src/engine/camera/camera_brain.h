#pragma once

#include "engine/camera/virtual_camera.h"

namespace fennick {

class Camera;

/// Gives the real camera beside it the view of the leading virtual camera, and blends when another takes the lead.
/// While there is none it leaves the camera alone.
class CameraBrain : public Component {
public:
    static void Describe(Schema<CameraBrain>& schema);

    bool IsBlending() const { return blendElapsed < blendLength; }

    /// For timelines: shows that camera, whatever its priority and even if it is hidden, until the director lets go.
    void TakeOver(const Owner& newDirector, const Ref<VirtualCamera>& shown, float seconds);
    /// Does nothing if another has taken over since.
    void LetGo(const Owner& oldDirector, std::optional<float> seconds);

    float blendSeconds = 1;

private:
    friend class VirtualCameraSystem;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Update();
    void BlendTo(const Ref<VirtualCamera>& next);
    void Show(const Shot& shot);

    Ref<Camera> camera;
    float usualFieldOfView = 0;
    Ref<VirtualCamera> live;
    std::optional<Shot> lastShown;

    /// The blend follows this camera while it is there, and otherwise starts from where `outgoingShot` stands.
    Ref<VirtualCamera> outgoing;
    Shot outgoingShot;
    float blendElapsed = 0;
    float blendLength = 0;

    Lifeline director;
    Ref<VirtualCamera> directed;
    std::optional<float> askedSeconds;
};

}  // namespace fennick
