#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Camera;

/// Shows on the object's `Image` what a camera draws to its texture. The camera runs only while the picture is shown.
class CameraImage : public Component {
public:
    static void Describe(Schema<CameraImage>& schema);

    /// One that draws to a texture.
    Ref<Camera> camera;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fennick
