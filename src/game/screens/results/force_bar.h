#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace fennick {

class Element;

/// A needle that swings over a row of multipliers until it is stopped.
class ForceBar : public Component {
public:
    static void Describe(Schema<ForceBar>& schema);

    void StopRunning();
    /// The multiplier under the needle.
    int GetValue() const;

    Event<> onStopped;

private:
    void OnEnable() override;
    void OnDisable() override { handleAnimation.Kill(); }

    /// Anchored at the bar's left end.
    Ref<Element> handle;
    float MinPosition = 0;
    float MaxPosition = 0;
    /// From one end to the other.
    float swingSeconds = 1;
    /// Equal segments, from left to right.
    std::vector<int> values{2, 4, 6, 4, 2};
    Tween handleAnimation;
};

}  // namespace fennick
