#pragma once

#include "engine/scene/component.h"

namespace fennick {

class HeadAim;

/// Keeps a family member's eyes on whom it is chasing.
class HeadTargetAim : public Component {
public:
    static void Describe(Schema<HeadTargetAim>& schema);

    void Toggle(bool isOn, const Ref<SceneObject>& target);
    void SetAimTarget(const Ref<SceneObject>& target) { aimTarget = target; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<HeadAim> headAimConstraint;
    /// The point that the head turns to.
    Ref<SceneObject> headAimTarget;
    /// What that point follows.
    Ref<SceneObject> aimTarget;
};

}  // namespace fennick
