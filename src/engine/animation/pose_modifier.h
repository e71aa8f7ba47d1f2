#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Base of what adjusts a pose after the animators and timelines have made it.
class PoseModifier : public Component {
public:
    static void Describe(Schema<PoseModifier>& schema);

protected:
    void OnCreate() override;

private:
    friend class AnimationSystem;

    /// Before the animators, and also while disabled: takes back the last adjustment, so that it does not add up.
    virtual void Undo() = 0;
    virtual void Modify() = 0;
};

}  // namespace fennick
