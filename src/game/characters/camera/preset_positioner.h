#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// A weapon model's two poses: in the hand, and before the camera while its scope is up.
class PresetPositioner : public Component {
public:
    static void Describe(Schema<PresetPositioner>& schema);

    /// Whether the hand pose may be applied.
    bool canSet = false;
    bool IsScope = false;

    /// Also takes the present parent as the hand to return to.
    void ApplyHandPose();
    /// Takes the present pose as the hand pose.
    void SetPosition();
    void MoveToScope();
    void MoveOutScope();
    /// Back to the hand and the normal view at once.
    void Reset();

private:
    void OnEnable() override { ApplyHandPose(); }

    Sequence MoveTo(bool scope);
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetScope(bool scope);

    Vec3 presetPosition = kZero;
    Quat presetRotation = kNoRotation;
    Vec3 presetScale = kOne;
    /// Relative to the main camera.
    Vec3 scopePosition = kZero;
    Quat scopeRotation = kNoRotation;
    /// Whether the hand pose is relative to the hand, or else in the world.
    bool isLocally = true;
    Ref<SceneObject> handParent;
};

}  // namespace fennick
