#pragma once

#include "base/color.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace fennick {

class ContactShadow;

/// Lays a character's blob shadow on the ground below it after every frame, and hides or shows it on cue.
class ShadowManager : public Component {
public:
    static void Describe(Schema<ShadowManager>& schema);

    void EnableShadow();
    void DisableShadow();

    Ref<SceneObject> targetTransform;
    Ref<ContactShadow> sprite;
    Color defaultColor;
    /// The last ground found.
    std::optional<RayHit> hit;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void OnFirstFrame() override;
    void OnAfterFrame() override;

    std::optional<Pose> placed;
};

}  // namespace fennick
