#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace fennick {

/// A point of view, in the world.
struct Shot {
    Vec3 position;
    Quat rotation = kNoRotation;
    float fieldOfView = 0;
};

/// A point of view that a `CameraBrain` can take. It draws nothing and moves nothing; left alone, it is its object's
/// pose.
class VirtualCamera : public Component {
public:
    static void Describe(Schema<VirtualCamera>& schema);

    /// It goes by where things are drawn, so that what moves in physics steps does not judder.
    Shot GetShot(float usualFieldOfView) const;

    /// Of the running ones the highest is shown, and among equals the last to be enabled.
    int priority = 0;
    Ref<SceneObject> follow;
    Vec3 followOffset;
    /// The offset is in the followed object's axes, and with nothing to look at the view is that object's too.
    bool turnWithTarget = true;
    Ref<SceneObject> lookAt;
    /// In the world's axes.
    Vec3 lookOffset;
    /// Vertical, in degrees. Without one, the real camera's own.
    std::optional<float> fieldOfView;
    /// How long the blend to this camera takes. Without it, as long as the brain usually takes.
    std::optional<float> blendSeconds;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fennick
