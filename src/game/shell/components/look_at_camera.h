#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Keeps its object facing the camera. The object is shown when play begins, and hidden when it ends.
class LookAtCamera : public Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SceneObject> cameraTransform;
};

}  // namespace fennick
