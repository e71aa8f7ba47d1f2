/*
 * Turns an object a little each frame towards a level heading taken from the camera's position,
 * using the main camera when content names none.
 */
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace fennick {

/// Turns smoothly to show its front to the camera, and stays upright.
class LookAtCameraHorizontal : public Component {
public:
    static void Describe(Schema<LookAtCameraHorizontal>& schema) {
        schema.Field("cameraTransform", &LookAtCameraHorizontal::_cameraTransform);
    }

    void BakeCamera() {
        if (!_cameraTransform) _cameraTransform = Camera::GetMain()->Object();
    }

private:
    void OnFrame() override {
        constexpr float kSharpness = 10;
        BakeCamera();
        // Points from the camera to the object, so the forward axis ends up facing away from the
        // viewer.
        const Quat target = LookRotation(Flat(GetPosition() - _cameraTransform->GetPosition()));
        Object().SetRotation(Slerp(Object().GetRotation(), target, Time::GetDelta() * kSharpness));
    }

    Ref<SceneObject> _cameraTransform;
};

CONTENT_TYPE(LookAtCameraHorizontal);

}  // namespace fennick
