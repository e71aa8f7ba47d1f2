#pragma once

#include "engine/animation/state_behaviour.h"

namespace fennick {

class AnimatorController;

/// Part of the way through its animator state, draws a new value for a parameter, so that the next clip differs.
class AutoRandomValue : public StateBehaviour {
public:
    static void Describe(Schema<AutoRandomValue>& schema);

    void OnStateEnter(Animator& animator) override;

private:
    void Draw(const Ref<Animator>& animator, const Ref<AnimatorController>& enteredIn) const;

    std::string valueParameter;
    /// Both included.
    int minValue = 0;
    int maxValue = 0;
    /// Once the parameter has this value, it is left alone.
    int stopValue = 0;
    /// A trigger to set along with the value; may be empty.
    std::string transitionParameter;
    /// A fraction of the state's length.
    float percentCompleteBeforeCallTrigger = 0;
};

}  // namespace fennick
